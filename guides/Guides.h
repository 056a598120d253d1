#pragma once

#include "guides/GuidePage.h"

#include <vector>

class Desktop;

// Every guide page of the program with the windows its clicks show.
std::vector<GuidePage> guidePages();

// Binds the clicks of every guide page.
void bindGuides(Desktop& desktop);
