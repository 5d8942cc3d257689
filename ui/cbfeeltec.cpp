/*
 * Has no code of its own; all drawing is inherited from CBFeelTE.
 */
#include "ui/cbfeeltec.h"

CBFeelTEC::CBFeelTEC() = default;

CBFeelTEC::~CBFeelTEC() = default;
