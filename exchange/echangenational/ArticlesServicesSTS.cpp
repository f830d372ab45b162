#include "exchange/echangenational/ArticlesServicesSTS.h"

#include "exchange/echangenational/ArticlesStructureSTS.h"

#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/importdb/Table.h"
#include "foundation/rtl/Format.h"

namespace echange_national {

TLX_CLASS_IMPL(TArticleService)
TLX_CLASS_IMPL(TArticleEnseignant)
TLX_CLASS_IMPL(TArticleHoraire)
TLX_CLASS_IMPL(TArticleAlternance)
TLX_CLASS_IMPL(TArticleSemaine)
TLX_CLASS_IMPL(TArticleSalleCours)
TLX_CLASS_IMPL(TArticleCours)

namespace {



// "EPP" without function or with "ENS" or "FIJ", or "LOCAL" (upper case).
bool TypeEtFonctionExportables(const String& AType, const String& AFonction) {
    const String type = UpperCase(AType);
    if (type == u"LOCAL") return true;
    if (type != u"EPP") return false;
    const String fonction = UpperCase(AFonction);
    return fonction.empty() || fonction == u"ENS" || fonction == u"FIJ";
}

} // namespace

// --- Services

void TArticleService::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    // An export document read back holds no subject or modality records: its services carry the
    // two codes as texts and their numbers stay blank, so the codes end the key. Elsewhere they
    // are empty and the key is that of the four numbers.
    ATable->AjouterIndex(u"ServiceParEstGroupeEtNumeroStructureEtNumeroMatiereEtNumeroModCours",
                         {3, dtTriCroissant, 0, 2, dtTriCroissant, 0, 0, dtTriCroissant, 0, 1, dtTriCroissant, 0, 6,
                          dtTriCroissant, 0, 7, dtTriCroissant, 0},
                         ruiCleUnique);
    ATable->AjouterIndex(u"ServiceParEstGroupeEtNumeroStructureEtNumeroModCoursEtHeureEtCoEns",
                         {3, dtTriCroissant, 0, 2, dtTriCroissant, 0, 1, dtTriCroissant, 0, 5, dtTriCroissant, 0, 4,
                          dtTriCroissant, 0},
                         ruiSansRegle);
}

TDescriptionsChampsSTS TArticleService::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Reference, AR_MATIERE, true},
                                                   {1, VSTS_Reference, AR_MOD_COURS, true},
                                                   {2, VSTS_Cardinal},
                                                   {3, VSTS_Booleen},
                                                   {4, VSTS_Heures},
                                                   {5, VSTS_Booleen},
                                                   {6, VSTS_Texte},
                                                   {7, VSTS_Texte}};
    return kChamps;
}

void TArticleService::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    // An export document read back carries no nomenclature: the two codes are kept as texts.
    const bool textes = !EnImport(AListe) && AListe->GetTypeTraitement() == TG_ImporterFichier_STS_Tlx;
    AListe->Ajouter(u"CODE_MATIERE", textes ? 6 : 0, true, true);
    AListe->Ajouter(u"CODE_MOD_COURS", textes ? 7 : 1, true, true);
    AListe->Ajouter(u"HEURES_STRUCTURE", 4, false, true);
    AListe->Ajouter(u"CO_ENS", 5, false, true);
}

void TArticleService::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!FArticlePere) {
        ErreurChampInconnu(messages_sts::RS_LierAuParent, AErreur);
        return;
    }
    SetNumeroStructure(FArticlePere->NumeroEnregistrement());
    SetEstGroupe(FArticlePere->ClassType() == &TArticleGroupe::ClassInfo);
}

base_sts::TDonneesService TArticleService::Donnees() {
    base_sts::TDonneesService d;
    d.EstGroupe = GetEstGroupe();
    Translater(AR_MATIERE, GetNumeroMatiere(), d.MatiereGEP);
    Translater(d.EstGroupe ? AR_GROUPE : AR_DIVISION, GetNumeroStructure(), d.StructureGEP);
    Translater(AR_MOD_COURS, GetNumeroModCours(), d.ModaliteGEP);
    d.Heure = GetHeure();
    d.CoEnseignement = GetCoEnseignement();
    TTableImportExport* enseignants = GetTable(AR_ENSEIGNANT);
    d.AvecTableEnseignants = enseignants != nullptr;
    std::vector<uint32_t> liste;
    if (enseignants && enseignants->ArticlesRattaches(this, liste))
        for (const uint32_t numero : liste) {
            auto* e = dynamic_cast<TArticleEnseignant*>(enseignants->GetArticle(int32_t(numero), 0));
            if (!e) continue;
            base_sts::TEnseignantService t;
            const uint32_t individu = e->GetNumeroIndividu();
            if (individu != 0 && individu != NumeroArticleNul) Translater(AR_INDIVIDU, individu, t.ProfesseurGEP);
            t.HeuresAgent = e->GetHeuresAgent();
            d.Enseignants.push_back(t);
        }
    return d;
}

void TArticleService::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const base_sts::TDonneesService d = Donnees();
    if (!d.AvecTableEnseignants) return;
    if (d.MatiereGEP == 0 || d.StructureGEP == 0 || d.ModaliteGEP == 0) {
        ErreurTransfert(AErreur);
        return;
    }
    TImportExport* c = FImportExport;
    const uint32_t n = base_sts::TransfererService(
        c->Base(), c->FNumeroEtablissementBase, d,
        [c] {
            String matricule;
            c->GetMatriculeServiceUnique(matricule);
            return matricule;
        },
        [c](const String& AMessage) { c->AddTrace(ST_WARNING, AMessage); });
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleService::CreerCours(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    uint32_t serviceGEP = 0;
    Translater(AR_SERVICE, NumeroEnregistrement(), serviceGEP);
    if (!base_sts::CreerCoursDuService(FImportExport->Base(), Donnees(), serviceGEP))
        AErreur = ErreurSTS(Format(u"Erreur lors de la création de cours pour le services STSWEB %u",
                                   NumeroEnregistrement()),
                            statut_sts::Erreur);
}

// --- Teachers of services

void TArticleEnseignant::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"EnseignantParNumeroServiceEtNumeroIndividu", {0, dtTriCroissant, 0, 2, dtTriCroissant, 0},
                         ruiCleUnique);
}

TDescriptionsChampsSTS TArticleEnseignant::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Cardinal},
                                                   {1, VSTS_Texte},
                                                   {2, VSTS_Reference, AR_INDIVIDU, true},
                                                   {3, VSTS_Heures},
                                                   {4, VSTS_Reel},
                                                   {5, VSTS_Cardinal}};
    // An export document writes only the individuals holding allowances, by their ID alone: read
    // back, a teacher's unknown ID makes the individual.
    static const TDescriptionChampSTS kChampsRelecture[] = {{0, VSTS_Cardinal},
                                                            {1, VSTS_Texte},
                                                            {2, VSTS_Reference, AR_INDIVIDU, true, true},
                                                            {3, VSTS_Heures},
                                                            {4, VSTS_Reel},
                                                            {5, VSTS_Cardinal}};
    if (FImportExport && FImportExport->GetTypeTraitement() == TG_ImporterFichier_STS_Tlx) return kChampsRelecture;
    return kChamps;
}

void TArticleEnseignant::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    AListe->Ajouter(u"TYPE", 1, true, true);
    AListe->Ajouter(u"ID", 2, true, true);
    AListe->Ajouter(u"HEURES_AGENT", 3, false, true);
    AListe->Ajouter(u"TAUX_PONDERATION", 4, false, false);
}

void TArticleEnseignant::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    LierAuChamp(0, AErreur);
}

bool TArticleEnseignant::EstValeurParDefautParNumeroChamp(int32_t ANumeroChamp, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (ANumeroChamp == 4) return GetTauxPonderation() == 1;
    if (ANumeroChamp == 5) return GetCard_FalgPond() == 0;
    return TArticleImportExport::EstValeurParDefautParNumeroChamp(ANumeroChamp, AErreur);
}

bool TArticleEnseignant::DoitEtreEcrit(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    String fonction;
    TTableImportExport* individus = GetTable(AR_INDIVIDU);
    const uint32_t individu = GetNumeroIndividu();
    if (individus && individu != 0 && individu != NumeroArticleNul)
        if (TArticle* a = individus->GetArticle(int32_t(individu), 0)) {
            auto* i = static_cast<TArticleAvecChamp*>(a);
            const uint32_t numeroFonction = i->GetChampCardinal(9);
            if (numeroFonction != 0 && numeroFonction != NumeroArticleNul) {
                ComPtr<IErreurStatut> e;
                FImportExport->GetClePrimaireArticle(numeroFonction, AR_FONCTION, fonction, e);
            }
        }
    return TypeEtFonctionExportables(GetTypeRessource(), fonction);
}

// --- The export's timetable records

void TArticleHoraire::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"IDX_HoraireParJour", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleHoraire::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Cardinal}, {1, VSTS_Texte}, {2, VSTS_Texte}};
    return kChamps;
}

void TArticleHoraire::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) return;
    AListe->Ajouter(u"JOUR", 0, true, true);
    AListe->Ajouter(u"DEBUT_COURS", 1, false, true);
    AListe->Ajouter(u"FIN_COURS", 2, false, true);
}

void TArticleAlternance::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"IDX_AlternanceParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleAlternance::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Texte}, {1, VSTS_Texte}, {2, VSTS_Texte}};
    return kChamps;
}

void TArticleAlternance::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) return;
    AListe->Ajouter(u"CODE", 0, true, true);
    AListe->Ajouter(u"LIBELLE_COURT", 1, false, true);
    AListe->Ajouter(u"LIBELLE_LONG", 2, false, true);
}

void TArticleSemaine::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"IDX_SemaineParAlternanceEtDateDebut", {0, dtTriCroissant, 0, 1, dtTriCroissant, 0},
                         ruiCleUnique);
}

TDescriptionsChampsSTS TArticleSemaine::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Cardinal}, {1, VSTS_Date}};
    return kChamps;
}

void TArticleSemaine::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) AListe->Ajouter(u"DATE_DEBUT_SEMAINE", 1, false, true);
}

void TArticleSemaine::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    LierAuChamp(0, AErreur);
}

void TArticleSalleCours::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"SalleParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleSalleCours::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Texte}, {1, VSTS_Texte}, {2, VSTS_Texte}};
    return kChamps;
}

void TArticleSalleCours::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) return;
    AListe->Ajouter(u"CODE", 0, true, true);
    AListe->Ajouter(u"GROUPE_SALLE", 1, false, true);
    AListe->Ajouter(u"LOCALISATION", 2, false, true);
}

void TArticleCours::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"IDX_CoursParEnseignantEtJourSemaineEtHeureDebut",
                         {0, dtTriCroissant, 0, 2, dtTriCroissant, 0, 3, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleCours::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Cardinal},
                                                   {1, VSTS_Reference, AR_ALTERNANCE, true},
                                                   {2, VSTS_Cardinal},
                                                   {3, VSTS_Texte},
                                                   {4, VSTS_Texte},
                                                   {5, VSTS_Texte},
                                                   {6, VSTS_Texte}};
    return kChamps;
}

void TArticleCours::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (EnImport(AListe)) return;
    AListe->Ajouter(u"CODE_ALTERNANCE", 1, false, true);
    AListe->Ajouter(u"JOUR", 2, false, true);
    AListe->Ajouter(u"HEURE_DEBUT", 3, false, true);
    AListe->Ajouter(u"DUREE", 4, false, true);
    AListe->Ajouter(u"CODE_MATIERE_ETABLISSEMENT", 5, false, false);
    AListe->Ajouter(u"CODE_SALLE", 6, false, false);
}

void TArticleCours::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    LierAuChamp(0, AErreur);
}

void TArticleCours::GetValeurAttribut(int32_t ANumeroChamp, String& AChaine, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (ANumeroChamp == 5) {
        // Never filled: always the empty text.
        AChaine.clear();
        return;
    }
    TArticleImportExport::GetValeurAttribut(ANumeroChamp, AChaine, AErreur);
}

bool TArticleCours::EstValeurParDefautParNumeroChamp(int32_t ANumeroChamp, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (ANumeroChamp == 5) return true;
    if (ANumeroChamp == 6) return GetCodeSalle().empty();
    return TArticleImportExport::EstValeurParDefautParNumeroChamp(ANumeroChamp, AErreur);
}

} // namespace echange_national
