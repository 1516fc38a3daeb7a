// The record's field names now live in the public header, for the exports that read them.
#pragma once

#include "geometry/fields.h"
