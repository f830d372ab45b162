#pragma once
// The items of the medical records: one record, one item, with a reminder date (a booster,
// for instance). A record holds an item once.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDossierMedical;
class TXiInfoMedicale;

struct TypeRelationDossierInfoMedical {
    uint32_t Ident;
    uint32_t NumeroDossierMedical;
    uint32_t NumeroInfoMedicale;
    TDateTime DateRappel;
};
TLX_RECORD(TypeRelationDossierInfoMedical, Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel)

class TXiRelationDossierInfoMedical_Base : public TXiClientServeur<TypeRelationDossierInfoMedical> {
    TLX_CLASS(TXiRelationDossierInfoMedical_Base, TXiClientServeur<TypeRelationDossierInfoMedical>)
public:
    TXiRelationDossierInfoMedical_Base(TXiDossierMedical* ADossiers, TXiInfoMedicale* AInfos);

    void DeclarerReferencements() override;

    TXiDossierMedical* Dossiers() const { return FDossiers; }
    TXiInfoMedicale* Infos() const { return FInfos; }

    TIndexComparaison<TypeRelationDossierInfoMedical>* IndexDossierInfo; // unique
    TIndexComparaison<TypeRelationDossierInfoMedical>* IndexInfoDossier;

private:
    TXiDossierMedical* FDossiers;
    TXiInfoMedicale* FInfos;
};

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
    TLX_CLASS(TXiRelationDossierInfoMedical, TXiRelationDossierInfoMedical_Base)
public:
    using TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationDossierInfoMedical(Dossiers(), Infos()); }

    // 0 when none.
    uint32_t RelationDossierInfo(uint32_t ADossierMedical, uint32_t AInfoMedicale);
    // By increasing item number.
    std::vector<uint32_t> RelationsDeDossierMedical(uint32_t ADossierMedical);
    // By increasing record number.
    std::vector<uint32_t> RelationsDInfoMedicale(uint32_t AInfoMedicale);
};
