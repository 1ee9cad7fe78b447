"""The French breakdown tool: letters aligned with espeak-ng's phonemes, teams,
silent letters, overrides, and the draft list agreeing with the tool."""

import os
import re
import unittest

import breakdown_fr as bd

# word, espeak-ng's IPA (as espeak-ng 1.51 writes it), expected breakdown
CASES = [
    ("chat", "ʃˈa", "c,ʃ,h,ʃ,a,a,t,tmuet"),
    ("vélo", "velˈo", "v,v,é,e,l,l,o,o"),
    ("bateau", "batˈo", "b,b,a,a,t,t,e,o,a,o,u,o"),
    ("poisson", "pwasˈɔ̃", "p,p,o,wa,i,wa,s,s,s,s,o,ɔ̃,n,ɔ̃"),
    ("chien", "ʃjˈɛ̃", "c,ʃ,h,ʃ,i,j,e,ɛ̃,n,ɛ̃"),
    ("train", "tʁˈɛ̃", "t,t,r,ʁ,a,ɛ̃,i,ɛ̃,n,ɛ̃"),
    ("montagne", "mɔ̃tˈaɲ", "m,m,o,ɔ̃,n,ɔ̃,t,t,a,a,g,ɲ,n,ɲ,e,emuet"),
    # gn inside a word comes out of espeak-ng as nj
    ("champignon", "ʃɑ̃pinjˈɔ̃", "c,ʃ,h,ʃ,a,ɑ̃,m,ɑ̃,p,p,i,i,g,ɲ,n,ɲ,o,ɔ̃,n,ɔ̃"),
    ("soleil", "solˈɛj", "s,s,o,o,l,l,e,ɛj,i,ɛj,l,ɛj"),
    ("abeille", "abˈɛj", "a,a,b,b,e,ɛj,i,ɛj,l,ɛj,l,ɛj,e,emuet"),
    ("fille", "fˈij", "f,f,i,ij,l,ij,l,ij,e,emuet"),
    ("grenouille", "ɡʁənˈuj", "g,g,r,ʁ,e,ə,n,n,o,u,u,u,i,j,l,j,l,j,e,emuet"),
    ("feuille", "fˈœj", "f,f,e,øj,u,øj,i,øj,l,øj,l,øj,e,emuet"),
    ("cœur", "kˈœʁ", "c,k,œ,ø,u,ø,r,ʁ"),
    ("nez", "nˈe", "n,n,e,e,z,e"),
    ("pied", "pjˈe", "p,p,i,j,e,e,d,dmuet"),
    ("dents", "dˈɑ̃", "d,d,e,ɑ̃,n,ɑ̃,t,tmuet,s,smuet"),
    ("loup", "lˈu", "l,l,o,u,u,u,p,pmuet"),
    ("prix", "pʁˈi", "p,p,r,ʁ,i,i,x,xmuet"),
    ("hibou", "ibˈu", "h,hmuet,i,i,b,b,o,u,u,u"),
    # espeak-ng never writes ɥ: the u of fruit is a glide before its vowel
    ("fruit", "fʁyˈi", "f,f,r,ʁ,u,ɥ,i,i,t,tmuet"),
    ("orange", "oʁˈɑ̃ʒ", "o,o,r,ʁ,a,ɑ̃,n,ɑ̃,g,ʒ,e,emuet"),
    ("pigeon", "piʒˈɔ̃", "p,p,i,i,g,ʒ,e,ʒ,o,ɔ̃,n,ɔ̃"),
    ("banane", "banˈan", "b,b,a,a,n,n,a,a,n,n,e,emuet"),
    ("taxi", "taksˈi", "t,t,a,a,x,ks,i,i"),
    ("cahier", "kajˈe", "c,k,a,a,h,hmuet,i,j,e,e,r,e"),
    ("mer", "mˈɛʁ", "m,m,e,ɛ,r,ʁ"),
    ("ciseaux", "sizˈo", "c,s,i,i,s,z,e,o,a,o,u,o,x,xmuet"),
    ("escargot", "ɛskaʁɡˈo", "e,ɛ,s,s,c,k,a,a,r,ʁ,g,g,o,o,t,tmuet"),
    ("guitare", "ɡitˈaʁ", "g,g,u,g,i,i,t,t,a,a,r,ʁ,e,emuet"),
    ("phoque", "fˈɔk", "p,f,h,f,o,o,q,k,u,k,e,emuet"),
    ("fusée", "fyzˈe", "f,f,u,y,s,z,é,e,e,emuet"),
]


class Breakdowns(unittest.TestCase):
    def test_table(self):
        for word, ipa, want in CASES:
            with self.subTest(word=word):
                units, source = bd.break_down(word, overrides={}, ipa_of=lambda w, ipa=ipa: ipa)
                self.assertEqual(bd.breakdown_string(units), want)
                self.assertEqual(source, "espeak-ng")

    def test_colour_follows_what_the_word_asks_of_a_reader(self):
        ipa = {word: sounds for word, sounds, _ in CASES}
        colours = {
            "pink": ["vélo", "banane", "taxi"],          # letter by letter, a final silent e
            "blue": ["pied", "prix", "mer", "fusée"],   # silent letters, letters that change their sound
            "violet": ["chat", "loup", "hibou", "bateau", "orange", "guitare"],  # one team
            "green": ["poisson", "soleil", "fille", "feuille"],  # two teams, or a hard one
        }
        for colour, words in colours.items():
            for word in words:
                with self.subTest(word=word):
                    units, _ = bd.break_down(word, overrides={}, ipa_of=lambda w: ipa[w])
                    self.assertEqual(bd.colour(units), colour)

    def test_groups_are_labels_in_order_of_first_use(self):
        units, _ = bd.break_down("banane", overrides={}, ipa_of=lambda w: "banˈan")
        self.assertEqual(bd.groups(units), "b,a,n,emuet")

    def test_unfit_and_foreign_readings_ask_for_an_override(self):
        for word, ipa, why in [("oignon", "onjˈɔ̃", "no spelling units fit"),
                               ("football", "(en)fˈʊtbɔːl(fr)", "another language"),
                               ("chat", "ʃˈo", "no spelling units fit")]:
            with self.subTest(word=word):
                with self.assertRaisesRegex(ValueError, why):
                    bd.break_down(word, overrides={}, ipa_of=lambda w, ipa=ipa: ipa)

    def test_overrides_win(self):
        table = {"oignon": ("breakdown", "o,o,i,o,g,ɲ,n,ɲ,o,ɔ̃,n,ɔ̃", "r"),
                 "kiwi": ("ipa", "kiwi", "r")}
        never = lambda w: self.fail("espeak-ng asked for an overridden word")
        units, source = bd.break_down("oignon", table, never)
        self.assertEqual((bd.groups(units), source), ("o,ɲ,ɔ̃", "override breakdown"))
        units, source = bd.break_down("kiwi", table, never)
        self.assertEqual((bd.breakdown_string(units), source), ("k,k,i,i,w,w,i,i", "override ipa"))
        with self.assertRaisesRegex(ValueError, "spells"):
            bd.break_down("oignon", {"oignon": ("breakdown", "o,o,n,ɔ̃", "r")}, never)

    def test_shipped_overrides_all_break_down(self):
        table = bd.read_overrides()
        self.assertIn("oignon", table)
        for word in table:
            with self.subTest(word=word):
                bd.break_down(word, table, lambda w: self.fail("overridden word went to espeak-ng"))


ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
DRAFT = os.path.join(ASSETS, "data-fr", "wordlist-phonetic-v3.xml")


class DraftList(unittest.TestCase):
    def test_draft_entries_are_what_the_tool_says(self):
        """The draft list is the tool's output: a hand edit there belongs in overrides.tsv."""
        table = bd.read_overrides()
        with open(DRAFT, encoding="utf-8") as f:
            entries = re.findall(r'word="([^"]+)".*?groups="([^"]+)" phonetic="([^"]+)"', f.read())
        self.assertGreater(len(entries), 0)
        for word, groups, phonetic in entries:
            with self.subTest(word=word):
                units, _ = bd.break_down(word, table)
                self.assertEqual((bd.breakdown_string(units), bd.groups(units)), (phonetic, groups))

    def test_every_word_once_on_a_picture_we_draw(self):
        with open(os.path.join(ASSETS, "pictures", "sources.tsv"), encoding="utf-8") as f:
            pictures = {line.split("\t")[0] for line in f if not line.startswith("#")}
        with open(DRAFT, encoding="utf-8") as f:
            entries = re.findall(r'word="([^"]+)"[^>]*image="([^"]+)"', f.read())
        words = [word for word, _ in entries]
        self.assertEqual(sorted(set(words)), sorted(words), "a word is listed twice")
        self.assertEqual([e for e in entries if e[1] not in pictures], [])


if __name__ == "__main__":
    unittest.main()
