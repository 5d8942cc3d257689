/*
 * Has no code of its own; all drawing is inherited from CBFeelTE.
 */
#include "ui/cbfeeltef.h"

CBFeelTEF::CBFeelTEF() = default;

CBFeelTEF::~CBFeelTEF() = default;
