#include "tables/people/TableBrv_Eleve.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TXiEleve_Base)
TLX_CLASS_IMPL(TXiEleve)

namespace {

TypeModeIndexation FiltreNumeroNationalEleve(void* ATable, const void* ARecord) {
    return static_cast<TXiEleve_Base*>(ATable)->ModeIndexNumeroNational(*static_cast<const TypeEleve*>(ARecord));
}
TypeModeIndexation FiltreAuthentifiantCASEleve(void* ATable, const void* ARecord) {
    return static_cast<TXiEleve_Base*>(ATable)->ModeIndexAuthentifiantCAS(*static_cast<const TypeEleve*>(ARecord));
}
TypeModeIndexation FiltrePhotoEleve(void* ATable, const void* ARecord) {
    return static_cast<TXiEleve_Base*>(ATable)->ModeIndexPhoto(*static_cast<const TypeEleve*>(ARecord));
}

// The pupils whose field (possibly in a nested record) is N, in the order of the index on it.
std::vector<uint32_t> NumerosElevesPar(TIndexComparaison<TypeEleve>* AIndex, uint32_t TypeEleve::*AChamp,
                                       uint32_t N) {
    return NumerosParChamp(AIndex, AChamp, N);
}
template <class R>
std::vector<uint32_t> NumerosElevesPar(TIndexComparaison<TypeEleve>* AIndex, R TypeEleve::*ARecord,
                                       uint32_t R::*AChamp, uint32_t N) {
    TypeEleve cle{};
    (cle.*ARecord).*AChamp = N;
    return AIndex->NumerosCorrespondants(cle, 1);
}

} // namespace

TXiEleve_Base::TXiEleve_Base(const TypeTablesEleve& ATables) : FTables(ATables) {
    IndexIdentite = DeclarerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
    IndexIdentSconet = DeclarerIndex(false, {u"IdentSconet", u"NumeroDefautEtablissementBase"});
    IndexExportePostBac = DeclarerIndex(false, {u"!EstExportePostBac", u"Nom", u"Prenom"});
    IndexEleveGEP = DeclarerIndex(false, {u"NumeroEleveGEP"});
    IndexExtrait = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
    IndexNumeroNational = DeclarerIndexFiltre({u"NumeroNational"}, {&FiltreNumeroNationalEleve, this});
    IndexNumeroDansEtablissement = DeclarerIndex(false, {u"NumeroDansEtablissement"});
    IndexIdPrv = DeclarerIndex(false, {u"IdPrv"});
    IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
    IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
    IndexAuthentifiantCAS = DeclarerIndexFiltre({u"NumeroAuthentifiantCAS"}, {&FiltreAuthentifiantCASEleve, this});
    IndexPhoto = DeclarerIndexFiltre({u"NumeroFichierExternePhoto"}, {&FiltrePhotoEleve, this});
    IndexDortoirChambre = DeclarerIndex(false, {u"Dortoir", u"NumeroChambre"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
    IndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
    IndexNomDivisionGEP = DeclarerIndex(false, {u"NomDivisionGEP"});
    IndexDossierMedical = DeclarerIndex(false, {u"NumeroDossierMedical"});
    IndexDernierEtablissement = DeclarerIndex(false, {u"NumeroDernierEtablissement"});
    IndexEtablissementPrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroEtablissement"});
    IndexEtablissementBase = DeclarerIndex(false, {u"NumeroDefautEtablissementBase"});
    IndexExamenScolaire = DeclarerIndex(false, {u"NumeroExamenScolaire"});
    IndexRazeVer = DeclarerIndex(false, {u"NumeroRazeVer"});
    IndexMEF = DeclarerIndex(false, {u"ScolariteActive.NumeroMEF"});
    IndexMEFPrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroMEF"});
    IndexMotifDeSortie = DeclarerIndex(false, {u"NumeroMotifDeSortie"});
    IndexMutuelle = DeclarerIndex(false, {u"NumeroMutuelle"});
    IndexPaysNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNaissance"});
    IndexPaysNationalite = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNat"});
    IndexProvenance = DeclarerIndex(false, {u"NumeroProvenance"});
    IndexRaisonNonCotisation = DeclarerIndex(false, {u"NumeroRaisonNonCotisationMutuelle"});
    IndexRegimeEleve = DeclarerIndex(false, {u"ScolariteActive.NumeroRegimeEleve"});
    IndexRegimeSortie = DeclarerIndex(false, {u"ScolariteActive.NumeroRegimeSortie"});
    IndexStatutEleve = DeclarerIndex(false, {u"ScolariteActive.NumeroStatutEleve"});
    IndexStatutPrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroStatutEleve"});
    IndexVilleNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroVilleNaissance"});
}

void TXiEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NullAutorise;
    } references[] = {
        {u"NumeroAuthentifiant", FTables.Authentifiants, false},
        {u"NumeroAuthentifiantCAS", FTables.Authentifiants, true},
        {u"NumeroAuthentifiantENT", FTables.Authentifiants, false},
        {u"NumeroCivilite", FTables.Civilites, true},
        {u"NumeroCompagnieAssurance", FTables.CompagniesAssurance, true},
        {u"NumeroCoordonnees", FTables.Coordonnees, true},
        {u"NumeroDossierMedical", FTables.DossiersMedicaux, true},
        {u"NumeroEleveGEP", FTables.ElevesGEP, true},
        {u"NumeroDernierEtablissement", FTables.Etablissements, true},
        {u"ScolaritePrecedente.NumeroEtablissement", FTables.Etablissements, true},
        {u"NumeroDefautEtablissementBase", FTables.EtablissementsBase, true},
        {u"NumeroExamenScolaire", FTables.Examens, true},
        {u"NumeroFichierExternePhoto", FTables.FichiersExternes, true},
        {u"NumeroRazeVer", FTables.RazeVer, true},
        {u"ScolariteActive.NumeroMEF", FTables.MEF, true},
        {u"ScolaritePrecedente.NumeroMEF", FTables.MEF, true},
        {u"NumeroMotifDeSortie", FTables.MotifsDeSortie, true},
        {u"NumeroMutuelle", FTables.Mutuelles, true},
        {u"InfoNaissance.NumeroPaysNaissance", FTables.Pays, true},
        {u"InfoNaissance.NumeroPaysNat", FTables.Pays, true},
        {u"NumeroProvenance", FTables.Provenances, true},
        {u"NumeroRaisonNonCotisationMutuelle", FTables.RaisonsNonCotisation, true},
        {u"ScolariteActive.NumeroRegimeEleve", FTables.RegimesEleve, true},
        {u"ScolariteActive.NumeroRegimeSortie", FTables.RegimesSortie, false},
        {u"ScolariteActive.NumeroStatutEleve", FTables.StatutsEleve, true},
        {u"ScolaritePrecedente.NumeroStatutEleve", FTables.StatutsEleve, true},
        {u"InfoNaissance.NumeroVilleNaissance", FTables.Villes, true},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NullAutorise);
}

void TXiEleve::RemplirArticleDefaut(TypeEleve& ARecord) {
    TXiEleve_Base::RemplirArticleDefaut(ARecord);
    ARecord.NumeroFichierExternePhoto = 0;
    if (FTables.RegimesSortie)
        ARecord.ScolariteActive.NumeroRegimeSortie = FTables.RegimesSortie->NumeroRegimeSortieParDefaut();
    if (FTables.EtablissementsBase)
        ARecord.NumeroDefautEtablissementBase = FTables.EtablissementsBase->NumeroEtablissementPrincipal();
    ARecord.IdPrv = IdPrvNonAttribue;
}

uint32_t TXiEleve::ChercherParIdentite(const String& ANom, const String& APrenom, TDateTime ADateNaissance) {
    TypeEleve cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.InfoNaissance.Date = ADateNaissance;
    return IndexIdentite->Chercher(cle);
}

uint32_t TXiEleve::ChercherParEleveGEP(uint32_t AEleveGEP, TypeEleve& AEleve) {
    if (AEleveGEP == 0) return 0;
    TypeEleve cle{};
    cle.NumeroEleveGEP = AEleveGEP;
    const uint32_t numero = IndexEleveGEP->ChercherPremier(cle, 1);
    if (numero != 0) LireArticle(numero, AEleve);
    return numero;
}

std::vector<uint32_t> TXiEleve::NumerosElevesDeLaDivisionGEP(uint32_t ADivision) {
    std::vector<uint32_t> eleves;
    TypeDivisionGEP division;
    if (!FTables.DivisionsGEP || !FTables.DivisionsGEP->TryLireArticle(ADivision, division)) return eleves;
    for (uint32_t numero : *this)
        if (GetArticle(numero, 2)->Contenu().NomDivisionGEP == division.Nom) eleves.push_back(numero);
    return eleves;
}

std::vector<uint32_t> TXiEleve::NumerosElevesDelegues() const {
    std::vector<uint32_t> delegues;
    for (uint32_t numero : *this)
        if (GetArticle(numero, 2)->Contenu().EstDelegue) delegues.push_back(numero);
    return delegues;
}

void TXiEleve::ModifierEstExtraitDeTous(bool AValeur) {
    const std::vector<uint32_t> aChanger = NumerosParChamp(IndexExtrait, &TypeEleve::EstExtrait, !AValeur);
    for (uint32_t numero : aChanger) {
        TypeEleve eleve;
        if (!TryLireArticle(numero, eleve)) continue;
        eleve.EstExtrait = AValeur;
        ModifierArticleSansControle(numero, eleve);
    }
}

void TXiEleve::GetCoordonnees(uint32_t AEleve, TypeCoordonnees& ACoordonnees) const {
    if (!FTables.Coordonnees) {
        ACoordonnees = TypeCoordonnees{};
        return;
    }
    if (!FTables.Coordonnees->TryLireArticle(GetArticle(AEleve, 2)->Contenu().NumeroCoordonnees, ACoordonnees))
        FTables.Coordonnees->RemplirArticleDefaut(ACoordonnees);
}

uint32_t TXiEleve::NumeroVilleDeLEleve(uint32_t AEleve) const {
    TArticle<TypeEleve>* article;
    TArticle<TypeCoordonnees>* adresse;
    if (!FTables.Coordonnees || !TryGetArticle(AEleve, article) ||
        !FTables.Coordonnees->TryGetArticle(article->Contenu().NumeroCoordonnees, adresse))
        return 0;
    return adresse->Contenu().NumeroVille;
}

std::vector<uint32_t> TXiEleve::NumerosElevesDeLaVille(uint32_t AVille) const {
    std::vector<uint32_t> eleves;
    for (uint32_t numero : *this)
        if (NumeroVilleDeLEleve(numero) == AVille) eleves.push_back(numero);
    return eleves;
}

bool TXiEleve::EstSorti(uint32_t AEleve, TDateTime& ADateSortie, TDateTime ADateReference) const {
    if (ADateReference.Valeur == 0) ADateReference = Date();
    ADateSortie = TDateTime(0);
    TArticle<TypeEleve>* article;
    if (!TryGetArticle(AEleve, article)) return false;
    const TDateTime sortie = article->Contenu().DateSortieEtablissement;
    if (sortie.Valeur > 0 && sortie.Valeur < ADateReference.Valeur) {
        ADateSortie = sortie;
        return true;
    }
    return false;
}

TDateTime TXiEleve::GetDateEntreeEtablissement(uint32_t AEleve) const {
    TArticle<TypeEleve>* article;
    return TryGetArticle(AEleve, article) ? article->Contenu().DateEntreeEtablissement : TDateTime(DateFinOuverte);
}

std::vector<uint32_t> TXiEleve::NumerosElevesDeLAuthentifiant(uint32_t N) {
    return NumerosElevesPar(IndexAuthentifiant, &TypeEleve::NumeroAuthentifiant, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLAuthentifiantCAS(uint32_t N) {
    return NumerosElevesPar(IndexAuthentifiantCAS, &TypeEleve::NumeroAuthentifiantCAS, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLAuthentifiantENT(uint32_t N) {
    return NumerosElevesPar(IndexAuthentifiantENT, &TypeEleve::NumeroAuthentifiantENT, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLaCompagnieAssurance(uint32_t N) {
    return NumerosElevesPar(IndexCompagnieAssurance, &TypeEleve::NumeroCompagnieAssurance, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDesCoordonnees(uint32_t N) {
    return NumerosElevesPar(IndexCoordonnees, &TypeEleve::NumeroCoordonnees, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuDossierMedical(uint32_t N) {
    return NumerosElevesPar(IndexDossierMedical, &TypeEleve::NumeroDossierMedical, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLEleveGEP(uint32_t N) {
    return NumerosElevesPar(IndexEleveGEP, &TypeEleve::NumeroEleveGEP, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuDernierEtablissement(uint32_t N) {
    return NumerosElevesPar(IndexDernierEtablissement, &TypeEleve::NumeroDernierEtablissement, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLEtablissementBase(uint32_t N) {
    return NumerosElevesPar(IndexEtablissementBase, &TypeEleve::NumeroDefautEtablissementBase, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLExamenScolaire(uint32_t N) {
    return NumerosElevesPar(IndexExamenScolaire, &TypeEleve::NumeroExamenScolaire, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuMEF(uint32_t N) {
    return NumerosElevesPar(IndexMEF, &TypeEleve::ScolariteActive, &TypeScolariteActive::NumeroMEF, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuMEFPrecedent(uint32_t N) {
    return NumerosElevesPar(IndexMEFPrecedent, &TypeEleve::ScolaritePrecedente, &TypeScolaritePrecedente::NumeroMEF, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuMotifDeSortie(uint32_t N) {
    return NumerosElevesPar(IndexMotifDeSortie, &TypeEleve::NumeroMotifDeSortie, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLaMutuelle(uint32_t N) {
    return NumerosElevesPar(IndexMutuelle, &TypeEleve::NumeroMutuelle, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuPaysDeNaissance(uint32_t N) {
    return NumerosElevesPar(IndexPaysNaissance, &TypeEleve::InfoNaissance, &TypeInfoNaissance::NumeroPaysNaissance, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuPaysDeNationalite(uint32_t N) {
    return NumerosElevesPar(IndexPaysNationalite, &TypeEleve::InfoNaissance, &TypeInfoNaissance::NumeroPaysNat, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLaProvenance(uint32_t N) {
    return NumerosElevesPar(IndexProvenance, &TypeEleve::NumeroProvenance, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLaRaisonNonCotisation(uint32_t N) {
    return NumerosElevesPar(IndexRaisonNonCotisation, &TypeEleve::NumeroRaisonNonCotisationMutuelle, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuRegime(uint32_t N) {
    return NumerosElevesPar(IndexRegimeEleve, &TypeEleve::ScolariteActive, &TypeScolariteActive::NumeroRegimeEleve, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuRegimeSortie(uint32_t N) {
    return NumerosElevesPar(IndexRegimeSortie, &TypeEleve::ScolariteActive, &TypeScolariteActive::NumeroRegimeSortie,
                            N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuStatut(uint32_t N) {
    return NumerosElevesPar(IndexStatutEleve, &TypeEleve::ScolariteActive, &TypeScolariteActive::NumeroStatutEleve, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDuStatutPrecedent(uint32_t N) {
    return NumerosElevesPar(IndexStatutPrecedent, &TypeEleve::ScolaritePrecedente,
                            &TypeScolaritePrecedente::NumeroStatutEleve, N);
}
std::vector<uint32_t> TXiEleve::NumerosElevesDeLaVilleDeNaissance(uint32_t N) {
    return NumerosElevesPar(IndexVilleNaissance, &TypeEleve::InfoNaissance, &TypeInfoNaissance::NumeroVilleNaissance,
                            N);
}
