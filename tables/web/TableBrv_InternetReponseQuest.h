#pragma once
// The answers given for pupils to the web polls: one per pupil and item, with the choices
// given (choice numbers 1 to 52) or the text.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiInternetInfosDiverses;

struct TypeInternetReponseQuest {
    uint32_t Ident;
    uint32_t NumeroInternetInfosDiverses;
    uint32_t NumeroEleve;
    TDateTime DateReponse;
    TypeDomaineHebdomadaire ReponseEnumere; // the choices given, 1..52
    String TexteReponse;
    bool ReponseSurInternet; // given on the web space
};
TLX_RECORD(TypeInternetReponseQuest, Ident, NumeroInternetInfosDiverses, NumeroEleve, DateReponse,
           ReponseEnumere, TexteReponse, ReponseSurInternet)

class TXiInternetReponseQuest_Base : public TXiClientServeur<TypeInternetReponseQuest> {
    TLX_CLASS(TXiInternetReponseQuest_Base, TXiClientServeur<TypeInternetReponseQuest>)
public:
    TXiInternetReponseQuest_Base(TXiClientServeur_* AEleves, TXiInternetInfosDiverses* AInfos);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetReponseQuest>* IndexInfoEleve; // unique
    TIndexComparaison<TypeInternetReponseQuest>* IndexEleveInfo;

protected:
    TXiClientServeur_* FEleves;
    TXiInternetInfosDiverses* FInfos;
};

class TXiInternetReponseQuest : public TXiInternetReponseQuest_Base {
    TLX_CLASS(TXiInternetReponseQuest, TXiInternetReponseQuest_Base)
public:
    using TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInternetReponseQuest(FEleves, FInfos);
    }

    // 0 when none.
    uint32_t ReponseDe(uint32_t AInfo, uint32_t AEleve);
    // By pupil.
    std::vector<uint32_t> NumerosReponsesALInfo(uint32_t AInfo) {
        return NumerosParChamp(IndexInfoEleve, &TypeInternetReponseQuest::NumeroInternetInfosDiverses, AInfo);
    }
    // By item.
    std::vector<uint32_t> NumerosReponsesDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveInfo, &TypeInternetReponseQuest::NumeroEleve, AEleve);
    }
};
