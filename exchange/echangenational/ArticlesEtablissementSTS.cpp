#include "exchange/echangenational/ArticlesEtablissementSTS.h"

#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/importdb/Table.h"

namespace echange_national {

TLX_CLASS_IMPL(TArticleUAJ)
TLX_CLASS_IMPL(TArticleAcademie)
TLX_CLASS_IMPL(TArticleAnneeScolaire)
TLX_CLASS_IMPL(TArticleTypeAHE)
TLX_CLASS_IMPL(TArticleCivilite)
TLX_CLASS_IMPL(TArticleMEFSTAT4)
TLX_CLASS_IMPL(TArticleTauxPonderation)
TLX_CLASS_IMPL(TArticleModCours)
TLX_CLASS_IMPL(TArticleContrat)
TLX_CLASS_IMPL(TArticleMatiere)
TLX_CLASS_IMPL(TArticleMEF)
TLX_CLASS_IMPL(TArticleProgramme)
TLX_CLASS_IMPL(TArticleFonction)
TLX_CLASS_IMPL(TArticleGrade)

namespace {


// A text field of every record below, read and written as it is.
constexpr TDescriptionChampSTS T(int32_t N) { return {N, VSTS_Texte}; }

} // namespace

// --- Establishment

void TArticleUAJ::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"UAJParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleUAJ::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), T(2),  T(3),  T(4),  T(5),  T(6), T(7),
                                                   T(8), T(9), T(10), T(11), T(12), T(13), {14, VSTS_Booleen}};
    return kChamps;
}

void TArticleUAJ::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) {
        AListe->Ajouter(u"UAJ", 0, false, true);
        return;
    }
    static constexpr const char16_t* kElements[] = {
        u"SIGLE",     u"DENOM_PRINC", u"DENOM_COMPL",   u"CODE_NATURE", u"CODE_CATEGORIE",
        u"MENTION_DISTRIBUTION", u"ADRESSE", u"COMMUNE", u"CODE_POSTAL", u"BOITE_POSTALE",
        u"CEDEX",     u"TELEPHONE",   u"STATUT",        u"ETABLISSEMENT_SENSIBLE"};
    AListe->Ajouter(u"CODE", 0, true, true);
    for (int32_t i = 0; i < int32_t(std::size(kElements)); ++i) AListe->Ajouter(kElements[i], i + 1, false, true);
}

void TArticleUAJ::VerifierAvantAjout(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TImportExport* c = FImportExport;
    if (!c) return;
    TBaseXiBrv* base = c->Base();
    const TypeTraitementGEP traitement = c->GetTypeTraitement();
    // The controller takes the new base's principal establishment later; a reading without base
    // (a document's check) has none to choose.
    if (traitement == TG_ConstruireBase || !base) {
        c->FNumeroEtablissementBase = 0;
        return;
    }
    uint32_t trouve = 0;
    String message;
    if (!GetCode().empty()) {
        if (!base_sts::EtablissementATraiter(base, GetCode(), traitement, message, c->FNumeroEtablissementBase,
                                             trouve, Trim(GetDenomPrinc() + u" " + GetDenomCompl()))) {
            AErreur = message.empty() ? ErreurSTS(String(), statut_sts::Annulation)
                                      : ErreurSTS(message, statut_sts::ErreurEtablissement);
            return;
        }
    } else if (base_sts::NombreEtablissementsBase(base) > 1) {
        trouve = c->FNumeroEtablissementBase;
    } else if (traitement == TG_ImporterBaseGEPSupplementaire) {
        // The record carries no number: the entry form asks for the second establishment's.
        String nom = Trim(GetDenomPrinc() + u" " + GetDenomCompl()), numero;
        uint32_t genre = 0;
        if (!c->Dialogues()->SaisirEtablissement(base, 0, u"Deuxième établissement", nom, numero, genre)) {
            AErreur = ErreurSTS(String(), statut_sts::Annulation);
            return;
        }
        if (!base_sts::EtablissementATraiter(base, numero, traitement, message, c->FNumeroEtablissementBase, trouve,
                                             nom)) {
            AErreur = message.empty() ? ErreurSTS(String(), statut_sts::Annulation)
                                      : ErreurSTS(message, statut_sts::ErreurEtablissement);
            return;
        }
        base_sts::NommerEtablissement(base, trouve, nom, genre);
    } else {
        trouve = base_sts::EtablissementPrincipal(base);
    }
    if (traitement == TG_ImporterBaseGEPSupplementaire || traitement == TG_EtablirCorrespondances)
        base_sts::MarquerOriginesConstruction(base);
    c->FNumeroEtablissementBase = trouve;
}

void TArticleUAJ::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TImportExport* c = FImportExport;
    if (!c) return;
    AjouterTranslation(c->FNumeroEtablissementBase);
    base_sts::TDonneesUAJ d;
    d.Code = GetCode();
    d.Sigle = GetSigle();
    d.DenomPrinc = GetDenomPrinc();
    d.DenomCompl = GetDenomCompl();
    d.CodeNature = GetCodeNature();
    d.CodeCategorie = GetCodeCategorie();
    d.MentionDistribution = GetMentionDistribution();
    d.Adresse = GetAdresse();
    d.Commune = GetCommune();
    d.CodePostal = GetCodePostal();
    d.BoitePostale = GetBoitePostale();
    d.Cedex = GetCedex();
    d.Telephone = GetTelephone();
    d.Statut = GetStatut();
    d.EtablissementSensible = GetEtablissementSensible();
    if (!base_sts::TransfererUAJ(c->Base(), c->GetTypeTraitement(), c->FNumeroEtablissementBase, c->FDateFichier, d))
        ErreurTransfert(AErreur);
}

// --- Academy

void TArticleAcademie::DeclarerIndexArticle(TClasseArticle, TTable*) {}

TDescriptionsChampsSTS TArticleAcademie::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), {2, VSTS_Cardinal}};
    return kChamps;
}

void TArticleAcademie::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) return;
    AListe->Ajouter(u"CODE", 0, false, true);
    AListe->Ajouter(u"LIBELLE", 1, false, true);
}

void TArticleAcademie::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!FArticlePere) {
        ErreurChampInconnu(messages_sts::RS_LierAuParent, AErreur);
        return;
    }
    SetNumeroEtablissement(FArticlePere->NumeroEnregistrement());
}

void TArticleAcademie::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    uint32_t etablissement = 0;
    if (Translater(AR_UAJ, GetNumeroEtablissement(), etablissement))
        base_sts::TransfererAcademie(FImportExport->Base(), etablissement, GetLibelle());
}

// --- School year

void TArticleAnneeScolaire::DeclarerIndexArticle(TClasseArticle, TTable*) {}

TDescriptionsChampsSTS TArticleAnneeScolaire::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Cardinal}, {1, VSTS_Date}, {2, VSTS_Date}};
    return kChamps;
}

void TArticleAnneeScolaire::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) {
        AListe->Ajouter(u"ANNEE_SCOLAIRE", 0, false, true);
        return;
    }
    AListe->Ajouter(u"ANNEE", 0, false, true);
    AListe->Ajouter(u"DATE_DEBUT", 1, false, true);
    AListe->Ajouter(u"DATE_FIN", 2, false, true);
}

void TArticleAnneeScolaire::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    base_sts::TransfererAnneeScolaire(FImportExport->Base(), FImportExport->GetTypeTraitement(),
                                      FImportExport->FNumeroEtablissementBase, GetAnnee(), GetDateDebut());
}

// --- Nomenclatures

namespace {
// CODE as attribute, then the labels as elements, from field 1; all mandatory unless AOptionnels.
void BalisesCodeLibelles(TListeAssociationsIDChampNomBalise* AListe, std::initializer_list<const char16_t*> AElements,
                         bool AOptionnels = false) {
    AListe->Ajouter(u"CODE", 0, true, !AOptionnels);
    int32_t n = 1;
    for (const char16_t* e : AElements) AListe->Ajouter(e, n++, false, !AOptionnels);
}
} // namespace

void TArticleTypeAHE::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"TypeAHEParCode", {0, dtTriCroissant, 0, 1, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleTypeAHE::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), T(2)};
    return kChamps;
}

void TArticleTypeAHE::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) BalisesCodeLibelles(AListe, {u"LIBELLE_COURT", u"LIBELLE_LONG"});
}

void TArticleTypeAHE::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererTypeAHE(FImportExport->Base(), GetCode(), GetLibelleCourt(), GetLibelleLong());
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleCivilite::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"CiviliteParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleCivilite::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), T(2)};
    return kChamps;
}

void TArticleCivilite::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) BalisesCodeLibelles(AListe, {u"LIBELLE_COURT", u"LIBELLE_LONG"}, true);
}

void TArticleCivilite::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererCivilite(FImportExport->Base(), GetLibelleCourt());
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleMEFSTAT4::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"MEFSTAT4ParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleMEFSTAT4::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), T(2), {3, VSTS_Booleen}};
    return kChamps;
}

void TArticleMEFSTAT4::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe))
        BalisesCodeLibelles(AListe, {u"LIBELLE_COURT", u"LIBELLE_LONG", u"INDEMNITE_PP_AUTORISEE"});
}

void TArticleMEFSTAT4::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererMEFStat4(FImportExport->Base(), GetCode(), GetIndemnitePP());
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleTauxPonderation::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"TauxPondParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleTauxPonderation::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Reel}, T(1)};
    return kChamps;
}

void TArticleTauxPonderation::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) return;
    AListe->Ajouter(u"TAUX", 0, true, true);
    AListe->Ajouter(u"CPGE_BTS", 1, false, true);
}

void TArticleTauxPonderation::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    base_sts::TransfererTauxPonderation(FImportExport->Base(), GetTaux());
}

void TArticleModCours::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"CodeModCours", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleModCours::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), T(2), {3, VSTS_Booleen}};
    return kChamps;
}

void TArticleModCours::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) BalisesCodeLibelles(AListe, {u"LIBELLE_COURT", u"LIBELLE_LONG", u"CO_ENS"});
}

void TArticleModCours::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererModalite(FImportExport->Base(), GetCode(), GetCoEnseignement());
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleContrat::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"ContratParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleContrat::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), T(2), T(3)};
    return kChamps;
}

void TArticleContrat::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) BalisesCodeLibelles(AListe, {u"CODE_GESTION", u"LIBELLE_COURT", u"LIBELLE_LONG"});
}

void TArticleContrat::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererContrat(FImportExport->Base(), GetCode(), GetCodeGestion(),
                                                   GetLibelleCourt(), GetLibelleLong());
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleMatiere::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"MatiereParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleMatiere::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), T(2), T(3), T(4)};
    return kChamps;
}

void TArticleMatiere::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe))
        BalisesCodeLibelles(AListe, {u"CODE_GESTION", u"LIBELLE_COURT", u"LIBELLE_LONG", u"LIBELLE_EDITION"});
}

void TArticleMatiere::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererMatiere(FImportExport->Base(), FImportExport->FNumeroEtablissementBase,
                                                   GetCode(), GetCodeGestion(), GetLibelleCourt(), GetLibelleLong());
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleMEF::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"MEFParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleMEF::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0), T(1), T(2), T(3), T(4), T(5),
                                                   {6, VSTS_Reference, AR_MEFSTAT4, false}};
    return kChamps;
}

void TArticleMEF::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe))
        BalisesCodeLibelles(AListe, {u"FORMATION", u"SPECIALITE", u"LIBELLE_LONG", u"LIBELLE_EDITION", u"MEFSTAT11",
                                     u"MEFSTAT4"});
}

void TArticleMEF::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    String codeStat4;
    if (GetNumeroMefstat4() != 0 && GetNumeroMefstat4() != NumeroArticleNul) {
        ComPtr<IErreurStatut> e;
        FImportExport->GetClePrimaireArticle(GetNumeroMefstat4(), AR_MEFSTAT4, codeStat4, e);
    }
    const uint32_t n = base_sts::TransfererMEF(FImportExport->Base(), Trim(GetCode()), Trim(GetFormation()),
                                               Trim(GetSpecialite()), Trim(GetLibelleEdition()),
                                               Trim(GetLibelleLong()), codeStat4);
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleProgramme::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"ProgrammeParNumeroMEFEtNumeroMatiere", {0, dtTriCroissant, 0, 1, dtTriCroissant, 0},
                         ruiCleUnique);
}

TDescriptionsChampsSTS TArticleProgramme::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {
        {0, VSTS_Reference, AR_MEF, true}, {1, VSTS_Reference, AR_MATIERE, true}, {2, VSTS_Reel}};
    return kChamps;
}

void TArticleProgramme::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) return;
    AListe->Ajouter(u"CODE_MEF", 0, false, true);
    AListe->Ajouter(u"CODE_MATIERE", 1, false, true);
    AListe->Ajouter(u"HORAIRE", 2, false, true);
}

void TArticleProgramme::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    uint32_t matiere = 0, mef = 0;
    const uint32_t n = Translater(AR_MATIERE, GetNumeroMatiere(), matiere) && Translater(AR_MEF, GetNumeroMEF(), mef)
                           ? base_sts::TransfererProgramme(FImportExport->Base(), matiere, mef, GetHoraire())
                           : 0;
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleFonction::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"FonctionParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleFonction::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0)};
    return kChamps;
}

void TArticleFonction::DeclarerBalises(TListeAssociationsIDChampNomBalise*) {}

void TArticleFonction::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererFonction(FImportExport->Base(), GetCode());
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleGrade::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"GradeParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleGrade::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {T(0)};
    return kChamps;
}

void TArticleGrade::DeclarerBalises(TListeAssociationsIDChampNomBalise*) {}

void TArticleGrade::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererGrade(FImportExport->Base(), GetCode(), NumeroEnregistrement());
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

} // namespace echange_national
