;; Pronunciations that Festival's lexicon lacks or gets wrong for our words;
;; loaded before the words are spoken. Phones are the CMU set of the voice.
(lex.add.entry '("yoyo" nil (((y ow) 1) ((y ow) 0))))
