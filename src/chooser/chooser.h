#pragma once

// The chooser module: the second-level chooser window and its pages.

#include "chooser/form3.h"
