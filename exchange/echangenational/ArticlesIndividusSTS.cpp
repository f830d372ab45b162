#include "exchange/echangenational/ArticlesIndividusSTS.h"

#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/importdb/Table.h"

namespace echange_national {

TLX_CLASS_IMPL(TArticleIndividu)
TLX_CLASS_IMPL(TArticleProfesseurPrincipal)
TLX_CLASS_IMPL(TArticleDisciplineProfesseur)
TLX_CLASS_IMPL(TArticleIndemnite)
TLX_CLASS_IMPL(TArticleARE)

namespace {



bool NumeroValide(uint32_t ANumero) {
    return ANumero != 0 && ANumero != NumeroArticleNul;
}

} // namespace

// --- Individuals

void TArticleIndividu::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"IndividuParId", {1, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleIndividu::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {
        {0, VSTS_Texte},
        {1, VSTS_Entier},
        {2, VSTS_Texte},
        {3, VSTS_Reference, AR_CIVILITE, false},
        {4, VSTS_Texte},
        {5, VSTS_Texte},
        {6, VSTS_Texte},
        {7, VSTS_Date},
        {8, VSTS_Reference, AR_GRADE, false, true},
        {9, VSTS_Reference, AR_FONCTION, false, true}};
    return kChamps;
}

void TArticleIndividu::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) {
        AListe->Ajouter(u"ID", 1, true, true);
        return;
    }
    AListe->Ajouter(u"TYPE", 0, true, true);
    AListe->Ajouter(u"ID", 1, true, true);
    AListe->Ajouter(u"SEXE", 2, false, true);
    AListe->Ajouter(u"CIVILITE", 3, false, false);
    AListe->Ajouter(u"NOM_USAGE", 4, false, true);
    AListe->Ajouter(u"NOM_PATRONYMIQUE", 5, false, true);
    AListe->Ajouter(u"PRENOM", 6, false, true);
    AListe->Ajouter(u"DATE_NAISSANCE", 7, false, false);
    AListe->Ajouter(u"GRADE", 8, false, false);
    AListe->Ajouter(u"FONCTION", 9, false, false);
}

void TArticleIndividu::InitialiserNouveau() {
    SetNumeroGrade(NumeroArticleNul);
    SetNumeroFonction(NumeroArticleNul);
}

void TArticleIndividu::GetClePrimaire(String& AChaine) {
    AChaine = IntToStr(GetId());
}

void TArticleIndividu::SetClePrimaire(const String& AChaine, int32_t& ANumeroIndex) {
    SetId(TConversionImportExport::ConvertirEnEntier(AChaine));
    TTableImportExport* table = GetTable(AR_INDIVIDU);
    ANumeroIndex = table ? table->GetNumeroIndexParNom(u"IndividuParId") : IndiceArticleNul;
}

void TArticleIndividu::GetValeurAttribut(int32_t ANumeroChamp, String& AChaine, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (ANumeroChamp == 1) {
        AChaine = IntToStr(GetId());
        return;
    }
    TArticleImportExport::GetValeurAttribut(ANumeroChamp, AChaine, AErreur);
}

String TArticleIndividu::CodeFonction() {
    String code;
    if (FImportExport && NumeroValide(GetNumeroFonction())) {
        ComPtr<IErreurStatut> e;
        FImportExport->GetClePrimaireArticle(GetNumeroFonction(), AR_FONCTION, code, e);
    }
    return code;
}

bool TArticleIndividu::EstProfesseurAImporter(bool& ALocal) {
    const String type = UpperCase(GetTypeRessource());
    ALocal = type == u"LOCAL";
    if (ALocal) return true;
    if (type != u"EPP") return false;
    const String fonction = UpperCase(CodeFonction());
    return fonction.empty() || fonction == u"ENS" || fonction == u"FIJ";
}

namespace {
base_sts::TDonneesIndividu DonneesIndividu(TArticleIndividu& AIndividu, bool ALocal) {
    base_sts::TDonneesIndividu d;
    d.Id = IntToStr(AIndividu.GetId());
    d.NomUsage = AIndividu.GetNomUsage();
    d.NomPatronimique = AIndividu.GetNomPatronimique();
    d.Prenom = AIndividu.GetPrenom();
    d.Sexe = AIndividu.GetSexe();
    d.DateNaissance = AIndividu.GetDateNaissance();
    d.Local = ALocal;
    if (NumeroValide(AIndividu.GetNumeroGrade())) {
        d.Grade = AIndividu.GetNumeroGrade();
        ComPtr<IErreurStatut> e;
        AIndividu.FImportExport->GetClePrimaireArticle(d.Grade, AR_GRADE, d.CodeGrade, e);
    }
    uint32_t fonction = 0;
    if (NumeroValide(AIndividu.GetNumeroFonction()) && AIndividu.Translater(AR_FONCTION, AIndividu.GetNumeroFonction(), fonction))
        d.FonctionBase = fonction;
    return d;
}
} // namespace

void TArticleIndividu::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    bool local;
    if (!FImportExport || !EstProfesseurAImporter(local)) return;
    const uint32_t professeurGEP = base_sts::TransfererIndividu(
        FImportExport->Base(), FImportExport->FNumeroEtablissementBase, DonneesIndividu(*this, local));
    if (professeurGEP == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(professeurGEP);
}

void TArticleIndividu::EtablirCorrespondance(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t professeur = base_sts::ProfesseurDeIndividu(FImportExport->Base(),
                                                               FImportExport->FNumeroEtablissementBase, IntToStr(GetId()));
    if (professeur == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(professeur);
}

void TArticleIndividu::CorrespondanceEtCreation(uint8_t AMode) {
    bool local;
    if (AMode == 0 || !FImportExport || !EstProfesseurAImporter(local)) return;
    uint32_t professeur = 0;
    bool change = false, cree = false;
    base_sts::MettreAJourProfesseur(FImportExport->Base(), FImportExport->FNumeroEtablissementBase,
                                    DonneesIndividu(*this, local), AMode, professeur, change, cree);
    if (professeur == 0) return;
    AjouterTranslation(professeur);
    if (cree) FImportExport->AjouteProf(professeur, true);
    else if (change) FImportExport->AjouteProf(professeur, false);
}

bool TArticleIndividu::DoitEtreEcrit(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (UpperCase(GetTypeRessource()) != u"EPP") return false;
    const String fonction = UpperCase(CodeFonction());
    if (!fonction.empty() && fonction != u"ENS" && fonction != u"FIJ") return false;
    for (TypeArticle kind : {AR_ARE, AR_INDEMNITE}) {
        TTableImportExport* table = GetTable(kind);
        std::vector<uint32_t> liste;
        if (table && table->ArticlesRattaches(this, liste) && !liste.empty()) return true;
    }
    return false;
}

// --- Main-teacher duties, disciplines, allowances

void TArticleProfesseurPrincipal::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"CodeIndividuStructure",
                         {0, dtTriCroissant, 0, 1, dtTriCroissant, 0, 2, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleProfesseurPrincipal::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {
        {0, VSTS_Cardinal}, {1, VSTS_TexteSansBlancsFinaux}, {2, VSTS_Date}, {3, VSTS_Date}};
    return kChamps;
}

void TArticleProfesseurPrincipal::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) return;
    AListe->Ajouter(u"CODE_STRUCTURE", 1, false, true);
    AListe->Ajouter(u"DATE_DEBUT", 2, false, true);
    AListe->Ajouter(u"DATE_FIN", 3, false, true);
}

void TArticleProfesseurPrincipal::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    LierAuChamp(0, AErreur);
}

void TArticleDisciplineProfesseur::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"IDX_DisciplineProfesseurParNumeroIndividu", {0, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSTS TArticleDisciplineProfesseur::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {
        {0, VSTS_Cardinal}, {1, VSTS_Texte}, {2, VSTS_Heures}, {3, VSTS_Texte}};
    return kChamps;
}

void TArticleDisciplineProfesseur::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) return;
    AListe->Ajouter(u"CODE", 1, true, true);
    AListe->Ajouter(u"NB_HEURES", 2, false, true);
    AListe->Ajouter(u"LIBELLE_COURT", 3, false, true);
}

void TArticleDisciplineProfesseur::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    LierAuChamp(0, AErreur);
}

void TArticleDisciplineProfesseur::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    uint32_t professeurGEP = 0;
    Translater(AR_INDIVIDU, GetNumeroIndividu(), professeurGEP);
    base_sts::TransfererDisciplineProfesseur(FImportExport->Base(), professeurGEP, GetCodeDiscipline(), GetLibelle(),
                                             GetHeures());
}

bool TArticleDisciplineProfesseur::DisciplineDesProfesseurs() {
    uint32_t professeur = 0;
    Translater(AR_INDIVIDU, GetNumeroIndividu(), professeur);
    return base_sts::DisciplineDuProfesseur(FImportExport->Base(), professeur, GetCodeDiscipline(), GetLibelle(),
                                            GetHeures());
}

void TArticleIndemnite::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"IndemniteParNumeroIndividuEtNumeroStructure", {0, dtTriCroissant, 0, 1, dtTriCroissant, 0},
                         ruiCleUnique);
}

TDescriptionsChampsSTS TArticleIndemnite::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {
        {0, VSTS_Cardinal}, {1, VSTS_Reference, AR_DIVISION, true}, {2, VSTS_Reference, AR_MEFSTAT4, true}};
    return kChamps;
}

void TArticleIndemnite::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) return;
    AListe->Ajouter(u"CODE_STRUCTURE", 1, false, true);
    AListe->Ajouter(u"MEFSTAT4", 2, false, true);
}

void TArticleIndemnite::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    LierAuChamp(0, AErreur);
}

void TArticleARE::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"AREParNumeroIndividuEtNumeroAHE", {0, dtTriCroissant, 0, 1, dtTriCroissant, 0},
                         ruiCleUnique);
}

TDescriptionsChampsSTS TArticleARE::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {
        {0, VSTS_Cardinal}, {1, VSTS_Reference, AR_TYPE_AHE, true}, {2, VSTS_Heures}};
    return kChamps;
}

void TArticleARE::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) return;
    AListe->Ajouter(u"CODE_ARE", 1, false, true);
    AListe->Ajouter(u"HEURES", 2, false, true);
}

void TArticleARE::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    LierAuChamp(0, AErreur);
}

} // namespace echange_national
