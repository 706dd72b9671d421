#pragma once

// The movie document and its objects.
#include "Bmovie.h"
#include "BuiltinPictures.h"
#include "CaptionFont.h"
#include "MovieColor.h"
#include "Pbutton.h"
#include "PtextBox.h"
#include "userData.h"
