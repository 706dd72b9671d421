// The editor's tests link the publishing windows themselves, so that they can
// look at them as the classes they are: the main window uses these instead of
// loading the publishing module (whose own copy of the classes a test could
// not cast to).
#include "editor/PublishingDesk.h"
#include "editor/PublishingModule.h"

namespace {

const bool linked = [] {
    PublishingModule::useLinked(&PublishingDesk::create);
    return true;
}();

} // namespace
