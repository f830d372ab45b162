#include "queries/visu/RequetesVisuPersonnes.h"

#include "queries/etablissement/RequetesEtablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TRequetesVisuAuthentifiant)
TLX_CLASS_IMPL(TRequetesVisuAuthentifiantMaitreDeStage)
TLX_CLASS_IMPL(TRequetesVisuAuthentifiantResponsable)
TLX_CLASS_IMPL(TRequetesVisuCivilite)
TLX_CLASS_IMPL(TRequetesVisuCoordonnees)
TLX_CLASS_IMPL(TRequetesVisuDepartement)
TLX_CLASS_IMPL(TRequetesVisuDomaineProfessionnel)
TLX_CLASS_IMPL(TRequetesVisuEleveHistorique)
TLX_CLASS_IMPL(TRequetesVisuEtablissement)
TLX_CLASS_IMPL(TRequetesVisuEtablissementBase)
TLX_CLASS_IMPL(TRequetesVisuLienParente)
TLX_CLASS_IMPL(TRequetesVisuMetier)
TLX_CLASS_IMPL(TRequetesVisuPays)
TLX_CLASS_IMPL(TRequetesVisuPersonnelHistorique)
TLX_CLASS_IMPL(TRequetesVisuProfesseurHistorique)
TLX_CLASS_IMPL(TRequetesVisuProfession)
TLX_CLASS_IMPL(TRequetesVisuProfils)
TLX_CLASS_IMPL(TRequetesVisuRegimes)
TLX_CLASS_IMPL(TRequetesVisuSituation)
TLX_CLASS_IMPL(TRequetesVisuVille)

namespace {

// The field of the article, or the empty text when there is no such article.
template <class T, class Champ>
String ChampArticleVisu(const TXiClientServeur<T>* ATable, uint32_t ANumero, Champ AChamp) {
    T article{};
    if (ANumero == 0 || !ATable->TryLireArticle(ANumero, article)) return String();
    return article.*AChamp;
}

// Trim keeps control characters above the space (DEL and the C1 range), which a pasted name
// may carry; a civility drops them as well.
bool EstBlancOuControleCivilite(char16_t c) {
    return c <= u' ' || (c >= 0x7F && c <= 0x9F);
}

String SansBlancsNiControlesAutour(const String& ATexte) {
    size_t debut = 0, fin = ATexte.size();
    while (debut < fin && EstBlancOuControleCivilite(ATexte[debut])) ++debut;
    while (fin > debut && EstBlancOuControleCivilite(ATexte[fin - 1])) --fin;
    return ATexte.substr(debut, fin - debut);
}

} // namespace

String TRequetesVisuCivilite::NomCivilite(uint32_t ANumero) const {
    return SansBlancsNiControlesAutour(ChampArticleVisu(FCivilites, ANumero, &TypeCivilite::Nom));
}

void TRequetesVisuCoordonnees::InfosAdresse(uint32_t ANumero, TypeInfosAdresse& AInfos) const {
    FCoordonnees->InfosAdresse(ANumero, AInfos);
}

String TRequetesVisuCoordonnees::NomPaysAdresse(uint32_t ANumero) const {
    TypeInfosAdresse infos;
    FCoordonnees->InfosAdresse(ANumero, infos);
    return FPays->NomPays(infos.NumeroPays);
}

String TRequetesVisuCoordonnees::NomVilleAdresse(uint32_t ANumero) const {
    TypeInfosAdresse infos;
    FCoordonnees->InfosAdresse(ANumero, infos);
    return ChampArticleVisu(FVilles, infos.NumeroVille, &TypeVille::Libelle);
}

String TRequetesVisuCoordonnees::CodeDepartementAdresse(uint32_t ANumero) const {
    TypeInfosAdresse infos;
    FCoordonnees->InfosAdresse(ANumero, infos);
    return infos.CodeDepartement;
}

String TRequetesVisuDepartement::LibelleDepartement(uint32_t ANumero) const {
    return ChampArticleVisu(FDepartements, ANumero, &TypeDepartement::Libelle);
}

String TRequetesVisuEleveHistorique::LibelleEleveHistorique(const TypeEleveHistorique& AEleve,
                                                            TypeModeNomEtPrenom AMode) const {
    TypeNomEtPrenoms noms;
    noms.Nom = AEleve.Nom;
    noms.Prenom = AEleve.Prenom;
    return FormerNomEtPrenom(noms, FNOM_EleveHistorique, AMode);
}

String TRequetesVisuEtablissementBase::NomEtablissement(uint32_t ANumero) const {
    TypeEtablissement etablissement{};
    if (ANumero == 0 || !FRequetesEtablissementBase->LireEtablissement(ANumero, etablissement))
        return String();
    return etablissement.Nom;
}

String TRequetesVisuEtablissementBase::NumeroHebergement(uint32_t ANumero) const {
    return ChampArticleVisu(FEtablissementsBase, ANumero, &TypeEtablissementBase::NumeroHebergement);
}

String TRequetesVisuEtablissementBase::CheminExportationSocleEnt(uint32_t ANumero) const {
    return ChampArticleVisu(FEtablissementsBase, ANumero, &TypeEtablissementBase::CheminExportationSocleEnt);
}

String TRequetesVisuPays::NomPays(uint32_t ANumero) const {
    return ChampArticleVisu(FPays, ANumero, &TypePays::Nom);
}

String TRequetesVisuRegimes::LibelleRegime(uint32_t ANumero, bool ALong) const {
    return ChampArticleVisu(FRegimes, ANumero,
                            ALong ? &TypeRegimeEleve::LibelleLong : &TypeRegimeEleve::LibelleCourt);
}

String TRequetesVisuRegimes::CodeRegimeSortie(uint32_t ANumero) const {
    return ChampArticleVisu(FRegimesSortie, ANumero, &TypeRegimeSortie::Code);
}

String TRequetesVisuRegimes::DescriptionRegimeSortie(uint32_t ANumero) const {
    return ChampArticleVisu(FRegimesSortie, ANumero, &TypeRegimeSortie::Description);
}
