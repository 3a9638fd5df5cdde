// The whole optics module: numbers, formulas, texts and key filters.
#pragma once

#include "optics/Errors.h"
#include "optics/Extended.h"
#include "optics/Formulas.h"
#include "optics/Graphs.h"
#include "optics/KeyFilters.h"
#include "optics/Numbers.h"
#include "optics/Texts.h"
