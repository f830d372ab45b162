#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiRelationProfesseurEtablissementVS_Base)
TLX_CLASS_IMPL(TXiRelationProfesseurEtablissementVS)

TXiRelationProfesseurEtablissementVS_Base::TXiRelationProfesseurEtablissementVS_Base(
    TXiEtablissement* AEtablissements, TXiProfesseur* AProfesseurs)
    : FEtablissements(AEtablissements), FProfesseurs(AProfesseurs) {
    IndexProfesseurEtablissement = DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroEtablissement"});
    IndexEtablissementProfesseur = DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroProfesseur"});
}

void TXiRelationProfesseurEtablissementVS_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEtablissements) DeclarerReferencement(u"NumeroEtablissement", FEtablissements, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
}

void TXiRelationProfesseurEtablissementVS_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0)
        DeclarerValeurInterdite(u"NumeroProfesseur", reserve);
}

uint32_t TXiRelationProfesseurEtablissementVS::ChercherLienProfesseurEtablissement(uint32_t AProfesseur,
                                                                                 uint32_t AEtablissement) {
    TypeRelationProfesseurEtablissementVS cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroEtablissement = AEtablissement;
    return IndexProfesseurEtablissement->Chercher(cle);
}
