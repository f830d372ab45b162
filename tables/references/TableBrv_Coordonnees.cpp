#include "tables/references/TableBrv_Coordonnees.h"

#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TXiCoordonnees_Base)
TLX_CLASS_IMPL(TXiCoordonnees)

void DeclarerReferencementsLieux(TXiClientServeur_& ATable, const TypeTablesLieux& ALieux) {
    if (ALieux.Departements) ATable.DeclarerReferencement(u"NumeroDepartement", ALieux.Departements, true);
    if (ALieux.Pays) ATable.DeclarerReferencement(u"NumeroPays", ALieux.Pays, true);
    if (ALieux.Villes) ATable.DeclarerReferencement(u"NumeroVille", ALieux.Villes, true);
}

std::vector<uint32_t> NumerosCoordonneesPar(TIndexComparaison<TypeCoordonnees>* AIndex,
                                            uint32_t TypeCoordonnees::*AChamp, uint32_t ANumero) {
    TypeCoordonnees cle{};
    cle.*AChamp = ANumero;
    return AIndex->NumerosCorrespondants(cle);
}

TXiCoordonnees_Base::TXiCoordonnees_Base(TParametresContact* AParametresContact, TXiDepartement* ADepartements,
                                         TXiPays* APays, TXiVille* AVilles)
    : FParametresContact(AParametresContact), FLieux{ADepartements, APays, AVilles} {
    IndexCodePostal = DeclarerIndex(false, {u"CodePostal"});
    IndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
    IndexPays = DeclarerIndex(false, {u"NumeroPays"});
    IndexVille = DeclarerIndex(false, {u"NumeroVille"});
}

void TXiCoordonnees::RemplirArticleDefaut(TypeCoordonnees& ARecord) {
    TXiCoordonnees_Base::RemplirArticleDefaut(ARecord);
    ARecord.CourrierPapierAutorise = true;
}

uint32_t TXiCoordonnees::NumeroDepartementDeCoordonnees(uint32_t ANumero) const {
    const TypeCoordonnees& adresse = GetArticleExistant(ANumero)->Contenu();
    if (adresse.NumeroDepartement != 0) return adresse.NumeroDepartement;
    TArticle<TypeVille>* ville;
    if (Lieux().Villes && Lieux().Villes->TryGetArticle(adresse.NumeroVille, ville))
        return ville->Contenu().NumeroDepartement;
    return 0;
}

uint32_t TXiCoordonnees::NumeroVilleDeCoordonnees(uint32_t ANumero) const {
    TArticle<TypeCoordonnees>* adresse;
    return TryGetArticle(ANumero, adresse) ? adresse->Contenu().NumeroVille : 0;
}
