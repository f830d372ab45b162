#pragma once
// The stored constraint sets of teachers ("CONTRAINTESPROFESSEUR", one layout, the row
// itself, every field copied both ways):
//
//   Ident u32 | TravailEnDemiJournee bool | MaxHeuresParJour, MaxHeuresMatin,
//   MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles, JoursLibresGarantis,
//   DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
//   JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard u32 |
//   JoursConcernesDemiPension set of days (1 byte)
//
// Stored from 20.0.0.0 in bases of the family's common format, 16.0.0.0 of the timetabling
// product, 12.0.0.0 of the marks product, always in the others.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

using TypeNetContraintesProfesseur = TypeContraintesProfesseur;

using TNetContraintesProfesseur_Base = TNetXiBrvType<TypeContraintesProfesseur, TypeNetContraintesProfesseur>;

class TNetContraintesProfesseur : public TNetContraintesProfesseur_Base {
    TLX_CLASS(TNetContraintesProfesseur, TNetContraintesProfesseur_Base)
public:
    using TNetContraintesProfesseur_Base::TNetContraintesProfesseur_Base;
    void StockeVersArticle(const TypeNetContraintesProfesseur& AStocke, TypeContraintesProfesseur& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeContraintesProfesseur& AArticle, TypeNetContraintesProfesseur& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurContraintesProfesseur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
