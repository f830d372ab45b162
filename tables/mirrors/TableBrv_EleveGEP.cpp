#include "tables/mirrors/TableBrv_EleveGEP.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TXiEleveGEP_Base)
TLX_CLASS_IMPL(TXiEleveGEP)

namespace {
// The pupils whose field (a number, possibly in a nested record) is N, in the order of the
// index on that field.
template <class R>
std::vector<uint32_t> NumerosElevesGEPPar(TIndexComparaison<TypeEleveGEP>* AIndex, R TypeEleveGEP::*ARecord,
                                          uint32_t R::*AChamp, uint32_t N) {
    TypeEleveGEP cle{};
    (cle.*ARecord).*AChamp = N;
    return AIndex->NumerosCorrespondants(cle, 1);
}
} // namespace

TXiEleveGEP_Base::TXiEleveGEP_Base(const TypeTablesEleveGEP& ATables) : FTables(ATables) {
    IndexIdentite = DeclarerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
    IndexNumeroDansEtablissement = DeclarerIndex(false, {u"NumeroDansEtablissement"});
    IndexNumeroNational = DeclarerIndex(false, {u"NumeroNational"});
    IndexEtablissementBase = DeclarerIndex(false, {u"NumeroEtablissementBase"});
    IndexIdentSconet = DeclarerIndex(false, {u"IdentSconet"});
    IndexCoordonneesMemoire = DeclarerIndex(false, {u"NumeroCoordonneesMemoire"});
    IndexDivision = DeclarerIndex(false, {u"NumeroDivision"});
    IndexEtablissementPrecedent = DeclarerIndex(false, {u"InfoAnneePrecedente.NumeroEtablissement"});
    IndexMEFGEPAnneeEnCours = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroMEFGEP"});
    IndexMEFGEPAnneePrecedente = DeclarerIndex(false, {u"InfoAnneePrecedente.NumeroMEFGEP"});
    IndexMotifDeSortie = DeclarerIndex(false, {u"NumeroMotifDeSortie"});
    IndexPaysNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNaissance"});
    IndexPaysNationalite = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNat"});
    IndexProvenance = DeclarerIndex(false, {u"NumeroProvenance"});
    IndexRegimeEleve = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeEleve"});
    IndexRegimeSortie = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeSortie"});
    IndexStatutEleve = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroStatutEleve"});
    IndexVilleNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroVilleNaissance"});
}

void TXiEleveGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NullAutorise;
    } references[] = {
        {u"NumeroCoordonneesMemoire", FTables.CoordonneesMemoire, true},
        {u"NumeroDivision", FTables.Divisions, true},
        {u"InfoAnneePrecedente.NumeroEtablissement", FTables.Etablissements, true},
        {u"NumeroEtablissementBase", FTables.EtablissementsBase, false},
        {u"InfoAnneeEnCours.NumeroMEFGEP", FTables.MEFGEP, true},
        {u"InfoAnneePrecedente.NumeroMEFGEP", FTables.MEFGEP, true},
        {u"NumeroMotifDeSortie", FTables.MotifsDeSortie, true},
        {u"InfoNaissance.NumeroPaysNaissance", FTables.Pays, true},
        {u"InfoNaissance.NumeroPaysNat", FTables.Pays, true},
        {u"NumeroProvenance", FTables.Provenances, true},
        {u"InfoAnneeEnCours.NumeroRegimeEleve", FTables.RegimesEleve, true},
        {u"InfoAnneeEnCours.NumeroRegimeSortie", FTables.RegimesSortie, false},
        {u"InfoAnneeEnCours.NumeroStatutEleve", FTables.StatutsEleve, true},
        {u"InfoNaissance.NumeroVilleNaissance", FTables.Villes, true},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NullAutorise);
}

void TXiEleveGEP::RemplirArticleDefaut(TypeEleveGEP& ARecord) {
    TXiEleveGEP_Base::RemplirArticleDefaut(ARecord);
    if (FTables.RegimesSortie)
        ARecord.InfoAnneeEnCours.NumeroRegimeSortie = FTables.RegimesSortie->NumeroRegimeSortieParDefaut();
    if (FTables.EtablissementsBase)
        ARecord.NumeroEtablissementBase = FTables.EtablissementsBase->NumeroEtablissementPrincipal();
}

uint32_t TXiEleveGEP::ChercherParIdentite(const String& ANom, const String& APrenom,
                                          TDateTime ADateNaissance) {
    TypeEleveGEP cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.InfoNaissance.Date = ADateNaissance;
    return IndexIdentite->Chercher(cle);
}

bool TXiEleveGEP::EstSortiAvant(uint32_t ANumero, TDateTime ADate) const {
    TArticle<TypeEleveGEP>* article;
    if (!TryGetArticle(ANumero, article)) return false;
    const double sortie = double(article->Contenu().DateSortieEtablissement);
    const double limite = double(ADate) == 0 ? double(Date()) : double(ADate);
    return sortie != 0 && sortie < limite;
}

std::vector<uint32_t> TXiEleveGEP::NumerosParCoordonnees(uint32_t N) {
    return NumerosParChamp(IndexCoordonneesMemoire, &TypeEleveGEP::NumeroCoordonneesMemoire, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParDivision(uint32_t N) {
    return NumerosParChamp(IndexDivision, &TypeEleveGEP::NumeroDivision, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParEtablissement(uint32_t N) {
    return NumerosParChamp(IndexEtablissementBase, &TypeEleveGEP::NumeroEtablissementBase, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParMEFGEPAnneeEnCours(uint32_t N) {
    return NumerosElevesGEPPar(IndexMEFGEPAnneeEnCours, &TypeEleveGEP::InfoAnneeEnCours,
                               &TypeInfoAnneeEnCoursGEP::NumeroMEFGEP, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParMEFGEPAnneePrecedente(uint32_t N) {
    return NumerosElevesGEPPar(IndexMEFGEPAnneePrecedente, &TypeEleveGEP::InfoAnneePrecedente,
                               &TypeInfoAnneePrecedenteGEP::NumeroMEFGEP, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParMotifDeSortie(uint32_t N) {
    return NumerosParChamp(IndexMotifDeSortie, &TypeEleveGEP::NumeroMotifDeSortie, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParPaysNaissance(uint32_t N) {
    return NumerosElevesGEPPar(IndexPaysNaissance, &TypeEleveGEP::InfoNaissance,
                               &TypeInfoNaissance::NumeroPaysNaissance, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParPaysNationalite(uint32_t N) {
    return NumerosElevesGEPPar(IndexPaysNationalite, &TypeEleveGEP::InfoNaissance,
                               &TypeInfoNaissance::NumeroPaysNat, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParProvenance(uint32_t N) {
    return NumerosParChamp(IndexProvenance, &TypeEleveGEP::NumeroProvenance, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParRegimeEleve(uint32_t N) {
    return NumerosElevesGEPPar(IndexRegimeEleve, &TypeEleveGEP::InfoAnneeEnCours,
                               &TypeInfoAnneeEnCoursGEP::NumeroRegimeEleve, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParRegimeSortie(uint32_t N) {
    return NumerosElevesGEPPar(IndexRegimeSortie, &TypeEleveGEP::InfoAnneeEnCours,
                               &TypeInfoAnneeEnCoursGEP::NumeroRegimeSortie, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParStatutEleve(uint32_t N) {
    return NumerosElevesGEPPar(IndexStatutEleve, &TypeEleveGEP::InfoAnneeEnCours,
                               &TypeInfoAnneeEnCoursGEP::NumeroStatutEleve, N);
}
std::vector<uint32_t> TXiEleveGEP::NumerosParVilleNaissance(uint32_t N) {
    return NumerosElevesGEPPar(IndexVilleNaissance, &TypeEleveGEP::InfoNaissance,
                               &TypeInfoNaissance::NumeroVilleNaissance, N);
}
