// DefaultStyleSheet: the styles every page starts from (which elements are
// blocks, list items and tables; heading sizes; link colour), since litehtml
// ships none. Page styles override it.
#pragma once

extern const char* const kDefaultStyleSheet;
