#pragma once

// The first start-up check of a process, timed: `arcilex_bench --first-check CATALOGUE` opens the
// catalogue, checks it once and writes the seconds the check took, so that a benchmark can start
// processes afresh (BM_DatabaseCheckFirst), the layout's fonts and caches cold as at a start.

constexpr const char *firstCheckOption = "--first-check";

// 0 when the catalogue passed, 1 when it did not.
int firstCheck(const char *catalogue);
