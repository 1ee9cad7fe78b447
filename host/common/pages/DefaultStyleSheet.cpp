// Sizes in em so a page's own body font size carries through; links are the
// blue a parent knows from any browser.
#include "DefaultStyleSheet.h"

const char* const kDefaultStyleSheet = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, address,
header, footer, main, nav, section, article, aside, figure, figcaption, form, fieldset, hr, center {
    display: block;
}
head, title, meta, link, style, script, base, template { display: none; }
br { display: block; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px 4px; vertical-align: inherit; }
th { font-weight: bold; text-align: center; }
img { display: inline-block; }

html { color: #222222; background-color: #ffffff; font-family: "DejaVu Sans", sans-serif; }
body { margin: 8px; line-height: 1.4; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { font-size: 1em; margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
p, dl, pre, figure { margin: 1em 0; }
blockquote { margin: 1em 2.5em; }
dd { margin-left: 2.5em; }
ul, ol { margin: 1em 0; padding-left: 2.5em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin: 0; }
ol ol, ul ol { margin: 0; }
b, strong, dt { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
pre, code, kbd, samp, tt { font-family: "DejaVu Sans Mono", monospace; }
pre { white-space: pre; }
center { text-align: center; }
hr { border-top: 1px solid #c0c0c0; margin: 0.5em 0; }
a { color: #1a5fb4; text-decoration: underline; cursor: pointer; }
)css";
