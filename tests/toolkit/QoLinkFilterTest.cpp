// QoLinkFilter: the scheme is read at the start only, in any case; a mail
// address ends at "?"; every other scheme and every path leaving the page's
// folder is refused.
#include <gtest/gtest.h>

#include "toolkit/QoLinkFilter.h"

namespace {

using Kind = QoLinkFilter::Kind;

TEST(QoLinkFilterTest, SortsAddressesByTheSchemeAtTheirStart) {
    const struct {
        const char* address;
        Kind kind;
        const char* target;
    } cases[] = {
        {"mailto:a@b.org", Kind::Mail, "a@b.org"},
        {"MailTo:a@b.org?subject=x&body=y", Kind::Mail, "a@b.org"},  // the query is not the address
        {"  mailto:a@b.org  ", Kind::Mail, "a@b.org"},
        {"mailto:", Kind::Refused, ""},
        {"mailto:?subject=x", Kind::Refused, ""},
        {"https://example.com/?next=mailto:a@b.org", Kind::Web, "https://example.com/?next=mailto:a@b.org"},
        {"HTTP://example.com", Kind::Web, "HTTP://example.com"},
        {"market://details?id=x", Kind::Market, "market://details?id=x"},
        {"page.html?market:x", Kind::Local, "page.html?market:x"},  // "market:" inside is no scheme
        {"file:///etc/passwd", Kind::Refused, ""},
        {"javascript:alert(1)", Kind::Refused, ""},
        {"JavaScript:alert(1)", Kind::Refused, ""},
        {"data:text/html,<p>x</p>", Kind::Refused, ""},
        {"c:page.html", Kind::Refused, ""},
        {"", Kind::Refused, ""},
        {"   ", Kind::Refused, ""},
        {"#top", Kind::Refused, ""},
        {"policy-en.html", Kind::Local, "policy-en.html"},
        {"help/phonics-en.html#groups", Kind::Local, "help/phonics-en.html#groups"},
        {"../../secret.html", Kind::Refused, ""},
        {"help/../../x.html", Kind::Refused, ""},
        {"/etc/passwd", Kind::Refused, ""},
        {"//example.com/page.html", Kind::Refused, ""},
    };
    for (const auto& c : cases) {
        const QoLinkFilter::Link link = QoLinkFilter::classify(c.address);
        EXPECT_EQ(link.kind, c.kind) << c.address;
        EXPECT_EQ(link.target, c.target) << c.address;
        EXPECT_EQ(link.reason.empty(), c.kind != Kind::Refused) << c.address;
    }
}

}  // namespace
