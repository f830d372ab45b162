#pragma once
// The identity card of a school base, built from its tables (host/CarteIdentiteBrv.h). Tables
// that the schema does not build yet count 0. Installed at start-up as the card generator of
// the base's properties block, so that every base file written carries the card of its base.

#include "host/CarteIdentiteBrv.h"

class TBaseXi;
class TBaseXiBrv;

class TCarteIdentiteBaseBrv : public TCarteIdentiteBrv {
    TLX_CLASS(TCarteIdentiteBaseBrv, TCarteIdentiteBrv)
public:
    // The 27 counts, the earliest date of the base's operation log (0 when empty), the write
    // date (now, or 0 when ASansDateEcriture) and the name of the base of origin.
    void RemplirDepuisBase(TBaseXi* ABase, const String& ANomBaseOrigine, bool ASansDateEcriture);
    // RemplirDepuisBase, then the card's text.
    void GenererXml(TBaseXi* ABase, TEncoding* AEncodageParDefaut, String& ATexte, bool ASansDateEcriture,
                    const String& ANomBaseOrigine);
};
