/*
 * Supplies the site's look as one string literal, so the view returned stays valid for the whole
 * run and nothing is allocated. The colours are custom properties on :root that the later rules
 * read through var(). The dark and print blocks therefore recolour the page by setting those
 * properties again, without repeating the rules that use them.
 */
#include "commands/site_style.h"

namespace nimbrel {

// The colours hold a contrast of at least 7 to 1 for text and 4.5 to 1 for
// links and figures, in both settings.
std::string_view SiteStyleSheet() {
  // The raw literal passes backslashes through, so "\25A0\00A0" reaches the browser as CSS
  // escapes; a closing parenthesis followed by a double quote inside the sheet would end the
  // literal early. Order matters: a media query adds no weight to its selectors, so the dark,
  // narrow and print blocks override equal selectors by coming after them. The min-width of 0 on
  // .glance > .scroll lets a flex item shrink below its table's width, so that the box scrolls.
  return R"(:root {
  color-scheme: light dark;
  --text: #1a1a1a;
  --back: #ffffff;
  --link: #0645ad;
  --rule: #767676;
  --band: #f0f0f0;
  --high: #b03a2e;
  --low: #1f5fa8;
  --precip: #2e7d4f;
}
@media (prefers-color-scheme: dark) {
  :root {
    --text: #e8e8e8;
    --back: #121212;
    --link: #8ab4f8;
    --rule: #8a8a8a;
    --band: #1e1e1e;
    --high: #f28b82;
    --low: #8ab4f8;
    --precip: #81c995;
  }
}
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body {
  margin: 0 auto;
  padding: 0 1rem 2rem;
  max-width: 72rem;
  font-family: system-ui, sans-serif;
  line-height: 1.5;
  color: var(--text);
  background: var(--back);
  overflow-wrap: break-word;
}
a { color: var(--link); }
header { border-bottom: 1px solid var(--rule); margin-bottom: 1rem; }
.site { font-weight: bold; margin: 0.5rem 0 0; }
ul.links { list-style: none; padding: 0; margin: 0.25rem 0 0.5rem; display: flex; flex-wrap: wrap; gap: 0.25rem 1rem; }
h1 { font-size: 1.6rem; line-height: 1.25; }
h2 { font-size: 1.25rem; }
.scroll { overflow-x: auto; max-width: 100%; margin-bottom: 1rem; }
.glance { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 0 2rem; }
.glance > .scroll { min-width: 0; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
caption { text-align: left; font-weight: bold; padding: 0.25rem 0; }
th, td { padding: 0.15rem 0.5rem; border-bottom: 1px solid var(--rule); text-align: right; white-space: nowrap; }
th[scope="row"] { text-align: left; white-space: normal; min-width: 6rem; }
thead th { vertical-align: bottom; white-space: normal; min-width: 3rem; }
thead th:first-child { text-align: left; }
tfoot, tr.total { font-weight: bold; }
tbody tr:nth-child(even) { background: var(--band); }
.chart { max-width: 100%; height: auto; display: block; }
figure { margin: 0 0 1rem; }
.chart .high { fill: var(--high); }
.chart .low { fill: var(--low); }
.chart .precip { fill: var(--precip); }
.chart .axis { stroke: var(--rule); }
.chart text { fill: var(--text); font-size: 12px; }
.key span::before { content: "\25A0\00A0"; }
.key .high::before { color: var(--high); }
.key .precip::before { color: var(--precip); }
@media (max-width: 30rem) {
  body { padding: 0 0.5rem 1rem; }
  table { font-size: 0.875rem; }
  th, td { padding: 0.15rem 0.3rem; }
  th[scope="row"] { min-width: 5rem; }
}
@media print {
  :root { --text: #000000; --back: #ffffff; --link: #000000; --band: #ffffff; }
  nav { display: none; }
  .scroll { overflow: visible; }
  body { max-width: none; padding: 0; }
  tr, figure { break-inside: avoid; }
  h1, h2, h3, caption { break-after: avoid; }
  a { text-decoration: none; }
}
)";
}

}  // namespace nimbrel
