// "Drucken": the picture on one page of the default printer.
#include "irrgarten.h"

void TIrrgarten::DruckenClick()
{
    Gehmodus(false);
}
