#include "exchange/echangenational/ImportExportSTS.h"

#include "exchange/echangenational/ArticlesIndividusSTS.h"
#include "exchange/echangenational/ArticlesServicesSTS.h"
#include "exchange/echangenational/ArticlesStructureSTS.h"
#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/echangenational/XMLReader.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/importdb/Base.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

namespace echange_national {

using namespace messages_controleur_sts;

namespace {

bool TransfertEnUneTransaction(TypeArticle AType) {
    return AType != AR_UAJ && AType != AR_ANNEE_SCOLAIRE && AType != AR_ACADEMIE;
}

bool EstImport(TypeTraitementGEP ATraitement) {
    return ATraitement >= TG_ConstruireBase && ATraitement <= TG_ImporterVSEnseignants;
}

TDateTime DateDerniereEcriture(const String& AChemin) {
    struct stat s{};
    if (stat(ToUtf8(AChemin).c_str(), &s) != 0) return TDateTime();
    std::tm t{};
    const time_t quand = s.st_mtime;
    localtime_r(&quand, &t);
    return EncodeDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 0);
}

} // namespace

TImportExport::TImportExport(TBaseXiBrv* ABase, IDialoguesSTS* ADialogues) : FBase(ABase) {
    if (!ADialogues) {
        FDialoguesSansFenetre = std::make_unique<TDialoguesSTSSansFenetre>();
        ADialogues = FDialoguesSansFenetre.get();
    }
    FDialogues = ADialogues;
    FPlusieursEtablissements = ABase && base_sts::NombreEtablissementsBase(ABase) > 1;
}

TImportExport::~TImportExport() {
    FermerLesTables();
    FReader.reset();
}

void TImportExport::SetTraitement(TypeImportExport AMode, TypeTraitementGEP ATypeTraitement) {
    FModeImportExport = AMode;
    FTypeTraitement = ATypeTraitement;
}

TypeSchemaImportExport TImportExport::GetSchemaImportExport() const {
    return EstImport(FTypeTraitement) ? sieSTSVersTlx : sieTlxVersSTS;
}

TListeAssociationsCleBase* TImportExport::GetListeAssociationsCleBase() {
    if (!FListeAssociationsCleBase)
        FListeAssociationsCleBase =
            std::make_unique<TListeAssociationsCleBase>(GetSchemaImportExport(), FExporterLTlx, FExporterLesSalles);
    else if (FListeAssociationsCleBase->Schema() != GetSchemaImportExport())
        FListeAssociationsCleBase->Reinitialiser(GetSchemaImportExport());
    return FListeAssociationsCleBase.get();
}

TTableImportExport* TImportExport::TrouverTableDeTypeArticle(TypeArticle AType) const {
    return size_t(AType) < size_t(NombreTypesArticle) ? FTableDuType[size_t(AType)] : nullptr;
}

TTableImportExport* TImportExport::GetTableOfClassType(TClass AClasseTable) const {
    for (TTableImportExport* t : FListeDesTables)
        if (t->ClassType() == AClasseTable) return t;
    return nullptr;
}

bool TImportExport::Translater(TypeArticle AType, uint32_t AAncienNumero, uint32_t& ANouveauNumero) const {
    ANouveauNumero = 0;
    const TTableImportExport* table = TrouverTableDeTypeArticle(AType);
    return table && table->TrouverTranslation(AAncienNumero, ANouveauNumero);
}

uint32_t TImportExport::GetNumeroArticle(const String& AChaine, TypeArticle AType, bool ACreer,
                                         ComPtr<IErreurStatut>& AErreur, bool AGrave) {
    AErreur = nullptr;
    TTableImportExport* table = AChaine.empty() ? nullptr : TrouverTableDeTypeArticle(AType);
    if (!table) return NumeroArticleNul;
    // The kind's search article: only its key is set below, the rest stays as made.
    TArticleImportExport*& article = FArticleDeRecherche[size_t(AType)];
    if (!article) {
        TArticle_* transitoire = CreerArticleTransitoire(table->ClasseArticle(), nullptr, IndiceArticleNul);
        article = dynamic_cast<TArticleImportExport*>(transitoire);
        if (!article) {
            if (transitoire) transitoire->Recycler();
            return NumeroArticleNul;
        }
        article->FImportExport = this;
        article->FArticlePere = nullptr;
    }
    int32_t index = IndiceArticleNul;
    article->SetClePrimaire(AChaine, index);
    uint32_t numero = NumeroArticleNul;
    if (index != IndiceArticleNul) {
        TypeResultatRecherche resultat;
        const int32_t position = table->Chercher(article, index, resultat);
        if (resultat == rrExact) {
            const TypeIndiceArticle n = table->NumeroALaPosition(position, index);
            if (n != IndiceArticleNul) numero = uint32_t(n);
        }
    }
    if (numero == NumeroArticleNul) {
        if (ACreer) {
            const TypeIndiceArticle n = table->Ajouter(article);
            if (n != IndiceArticleNul) numero = uint32_t(n);
            // Added, it stands for the stored record now: the next look-up takes a fresh one.
            article->Recycler();
            article = nullptr;
        } else {
            AErreur = ErreurSTS(Format(RS_ArticleInexistantCle, String(table->ClasseArticle()->Name), AChaine),
                                AGrave ? statut_sts::ErreurAffichee : statut_sts::AvertissementAffiche);
        }
    }
    return numero;
}

void TImportExport::GetClePrimaireArticle(uint32_t ANumero, TypeArticle AType, String& AChaine,
                                          ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    AChaine.clear();
    const String type = TAssociationCleBase::GetNomTypeArticle(AType);
    if (ANumero == 0 || ANumero == NumeroArticleNul) {
        AErreur = ErreurSTS(Format(RS_NumeroInvalide, int64_t(ANumero), type), statut_sts::AvertissementJournalise);
        return;
    }
    TTableImportExport* table = TrouverTableDeTypeArticle(AType);
    if (!table) {
        AErreur = ErreurSTS(Format(RS_TableNonTrouvee, type), statut_sts::ErreurJournalisee);
        return;
    }
    TArticleImportExport* article = table->Enregistrement(ANumero, this);
    if (!article) {
        AErreur = ErreurSTS(Format(RS_ArticleNumeroInexistant, int64_t(ANumero), type), statut_sts::ErreurJournalisee);
        return;
    }
    article->GetClePrimaire(AChaine);
}

bool TImportExport::EstUneTableAFiltrer(TClass AClasseTable) const {
    if (FListTableALire)
        return std::find(FListTableALire->begin(), FListTableALire->end(), AClasseTable) == FListTableALire->end();
    return std::find(FListTableAFiltrer.begin(), FListTableAFiltrer.end(), AClasseTable) != FListTableAFiltrer.end();
}

void TImportExport::GetMatriculeServiceUnique(String& AMatricule) {
    AMatricule = Format(u"%.5d", ++FNumeroServiceUnique);
}

void TImportExport::AjouteProf(uint32_t AProfesseur, bool AImporte) {
    if (AImporte) FProfsImportes.insert(AProfesseur);
    else if (!FProfsImportes.count(AProfesseur)) FProfMAJ.insert(AProfesseur);
}

void TImportExport::AddWarning(TypeWarningDonneesInvalideSTSWEB AWarning) {
    if (uint8_t(AWarning) <= 7) FWarningsDonneesInvalideSTSWEB.Include(AWarning);
}

void TImportExport::AddTrace(TypeStatutTrace AStatut, const String& AMessage) {
    if (!FAvecTrace) return;
    static constexpr const char16_t* kPrefixes[] = {u"", u"WARNING : ", u"ERREUR : "};
    FLignesTrace.push_back(kPrefixes[AStatut] + AMessage);
    if (!AMessage.empty()) FStrMessageLastTrace = AMessage;
}

void TImportExport::AddTrace(IErreurStatut* AErreur) {
    const uint8_t statut = StatutSTS(AErreur);
    if (!AErreur || statut < statut_sts::BitTrace) return;
    AddTrace((statut & statut_sts::BitErreur)         ? ST_ERROR
             : (statut & statut_sts::BitAvertissement) ? ST_WARNING
                                                       : ST_OK,
             MessageSTS(AErreur));
}

void TImportExport::PatienceStepIt() {
    if (TEcranPatienceSTS* ecran = FDialogues->EcranPatience()) ++ecran->Position;
}

void TImportExport::GetMessageErreurMauvaisFichier(const String& ARacine, String& AMessage) const {
    AMessage.clear();
    if (FTypeTraitement >= TG_ConstruireBase && FTypeTraitement <= TG_EtablirCorrespondances && ARacine == u"TLX_STS")
        AMessage = FModeImportExport == IE_PROECO ? RS_FichierTlxVersPROECO : RS_FichierTlxVersSTSWEB;
}

String TImportExport::NomSysteme() const {
    return base_sts::NomLogicielAdministratif(FModeImportExport);
}

// --- Tables

void TImportExport::OuvrirLesTables(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    FermerLesTables();
    FBaseTables = std::make_unique<TBase>(u"ImportExport", false);
    const TypeSchemaImportExport schema = GetSchemaImportExport();
    for (const TTypeTableSTS& t : TablesDuSchema()) {
        if (!(schema == sieTlxVersSTS ? t.Export : t.Import)) continue;
        TTable* table = nullptr;
        try {
            table = t.ClasseTable->Construire(t.ClasseArticle, true, FBaseTables.get());
        } catch (const Exception&) {
            table = nullptr;
        }
        auto* tableSTS = dynamic_cast<TTableImportExport*>(table);
        if (!tableSTS) {
            AErreur = ErreurSTS(Format(RS_OuvertureTable, String(t.ClasseTable->Name)), statut_sts::ErreurJournalisee);
            return;
        }
        tableSTS->FTypeArticle = t.Type;
        FListeDesTables.push_back(tableSTS);
        if (size_t(t.Type) < size_t(NombreTypesArticle) && !FTableDuType[size_t(t.Type)])
            FTableDuType[size_t(t.Type)] = tableSTS;
    }
}

void TImportExport::FermerLesTables() {
    for (TArticleImportExport*& article : FArticleDeRecherche)
        if (article) {
            article->Recycler();
            article = nullptr;
        }
    FListeDesTables.clear();
    FTableDuType.fill(nullptr);
    // The base frees its tables.
    FBaseTables.reset();
}

void TImportExport::LireDocument(const String& AChemin, ComPtr<IErreurStatut>& AErreur) {
    FReader = std::make_unique<TXMLReader>(this, nullptr, AR_AUCUN, nullptr);
    static_cast<TXMLReader*>(FReader.get())->FQueryMessageErreurMauvaisFichier =
        [this](const String& ARacine, String& AMessage) { GetMessageErreurMauvaisFichier(ARacine, AMessage); };
    try {
        FReader->Lire(AChemin, AErreur);
    } catch (...) {
        FReader.reset();
        throw;
    }
    FReader.reset();
}

void TImportExport::TransfererLesTables(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    base_sts::CreerTablesTemporaires();
    for (TTableImportExport* table : FListeDesTables) {
        ComPtr<IErreurStatut> erreur;
        const auto transferer = [&] {
            table->AvantTransfert(this, erreur);
            if (!erreur) table->Transferer(this, erreur);
        };
        // A list's records reach the base in one commit. The establishment, its academy and its
        // school year are settings, changed call by call as before: the year's dates move the
        // calendar's periods, whose caches hear of it when their change is the outermost commit.
        if (TransfertEnUneTransaction(table->FTypeArticle)) base_sts::EnUneTransaction(FBase, transferer);
        else transferer();
        if (!erreur) continue;
        if (StatutSTS(erreur.get()) & statut_sts::BitErreur) {
            AErreur = erreur;
            return;
        }
        AddTrace(erreur.get());
    }
}

// --- The import

bool TImportExport::Importer(TypeImportExport AMode, TypeTraitementGEP ATypeTraitement) {
    SetTraitement(AMode, ATypeTraitement);
    FRapport.clear();
    if (!PreparerImport()) return true;
    if (ATypeTraitement == TG_ConstruireBase && !FDialogues->FermerBaseOuverte()) return true;
    TEcranPatienceSTS* ecran = FDialogues->EcranPatience();
    static constexpr const char16_t* kTitres[] = {u"", u"Construction de la base", u"Import du 2e établissement",
                                                  u"Établissement des correspondances",
                                                  u"Mise à jour des données enseignants"};
    if (ecran) {
        ecran->Titre = EstImport(ATypeTraitement) ? kTitres[ATypeTraitement] : u"";
        ecran->Texte = Format(RS_Recuperation, NomSysteme());
        ecran->Etapes.clear();
    }
    ComPtr<IErreurStatut> erreur;
    bool annule = true;
    OuvrirLesTables(erreur);
    if (!erreur) {
        const TLecture lecture = LireFichier();
        annule = lecture.Annule;
        erreur = lecture.Erreur;
    }
    if (!annule && !erreur) {
        if (ecran) ecran->Visible = false;
        if (ATypeTraitement == TG_ConstruireBase && (!FDialogues->CreerNouvelleBase(FBase) || !FBase)) {
            annule = true;
        } else {
            FPlusieursEtablissements = base_sts::NombreEtablissementsBase(FBase) > 1;
            base_sts::SuspendreTachesAutomatiques(FBase, true);
            try {
                if (FNumeroEtablissementBase == 0) FNumeroEtablissementBase = base_sts::EtablissementPrincipal(FBase);
                base_sts::ChoisirEtablissementATraiter(FNumeroEtablissementBase);
                if (ATypeTraitement == TG_EtablirCorrespondances)
                    base_sts::ViderMiroirEtablissement(FBase, FNumeroEtablissementBase);
                if (ATypeTraitement != TG_ImporterVSEnseignants) TransfererLesTables(erreur);
                if (!erreur) switch (ATypeTraitement) {
                    case TG_ConstruireBase:
                        ConstruireLaBase(erreur);
                        break;
                    case TG_ImporterBaseGEPSupplementaire:
                        ImporterEtablissementSupplementaire(erreur);
                        break;
                    case TG_EtablirCorrespondances:
                        EtablirLesCorrespondances(erreur);
                        break;
                    case TG_ImporterVSEnseignants:
                        MettreAJourLesProfesseurs(erreur);
                        break;
                    default:
                        break;
                    }
                EnregistrerOperation(erreur != nullptr);
            } catch (const Exception& e) {
                erreur = ErreurSTS(e.Message(), statut_sts::ErreurAffichee);
            }
            base_sts::SuspendreTachesAutomatiques(FBase, false);
        }
    }
    FermerLesTables();
    base_sts::LibererTablesTemporaires();
    if (erreur) {
        if (ecran) ecran->Visible = false;
        FDialogues->AfficherMessage(MessageSTS(erreur.get()), messages_sts::RS_TraitementImpossible);
        return false;
    }
    if (ecran) ecran->Visible = false;
    return true;
}

bool TImportExport::PreparerImport() {
    if (FTypeTraitement == TG_ImporterBaseGEPSupplementaire && base_sts::EtablissementPrincipalSansRNE(FBase)) {
        String nom, numero;
        uint32_t genre = 0;
        if (!FDialogues->SaisirEtablissement(FBase, base_sts::EtablissementPrincipal(FBase), u"Deuxième établissement",
                                             nom, numero, genre))
            return false;
    }
    FListTableAFiltrer.clear();
    FListTableALire.reset();
    if (FTypeTraitement == TG_ConstruireBase || FTypeTraitement == TG_ImporterBaseGEPSupplementaire)
        return ChoisirDonneesAImporter();
    // The establishment is read too: it chooses the base's establishment the teachers go to, and
    // refuses the document of a school the base does not hold.
    if (FTypeTraitement == TG_ImporterVSEnseignants)
        FListTableALire = std::make_unique<std::vector<TClass>>(std::vector<TClass>{
            &TTableImportExportUAJ::ClassInfo, &TTableImportExportIndividu::ClassInfo,
            &TTableImportExportDisciplineProfesseur::ClassInfo, &TTableImportExportCivilite::ClassInfo});
    return true;
}

bool TImportExport::ChoisirDonneesAImporter() {
    uint8_t choix = choix_import_sts::ParDefaut;
    if (!FDialogues->ChoisirDonneesAImporter(FModeImportExport == IE_PROECO, choix)) return false;
    // The other school system has no MEF choice.
    if (FModeImportExport == IE_PROECO) choix &= uint8_t(~choix_import_sts::MEF);
    const auto filtrer = [&](uint8_t ABit, std::initializer_list<TClass> AClasses) {
        if (!(choix & ABit)) FListTableAFiltrer.insert(FListTableAFiltrer.end(), AClasses);
    };
    filtrer(choix_import_sts::MEF, {&TTableImportExportMEF::ClassInfo, &TTableImportExportProgramme::ClassInfo,
                                    &TTableImportExportMEFAppartenance::ClassInfo});
    filtrer(choix_import_sts::Enseignants,
            {&TTableImportExportIndividu::ClassInfo, &TTableImportExportProfesseurPrincipal::ClassInfo});
    filtrer(choix_import_sts::Classes, {&TTableImportExportDivision::ClassInfo});
    filtrer(choix_import_sts::Groupes, {&TTableImportExportGroupe::ClassInfo});
    filtrer(choix_import_sts::Services, {&TTableImportExportService::ClassInfo});
    filtrer(choix_import_sts::ServicesAvecEnseignants, {&TTableImportExportEnseignant::ClassInfo});
    return true;
}

bool TImportExport::ConfirmerDateFichier(const String& AChemin) {
    const TDateTime date = DateDerniereEcriture(AChemin);
    if (DateOf(date).Valeur == Date().Valeur) return true;
    return FDialogues->Confirmer(Format(RS_ConfirmerDate, ExtractFileName(AChemin),
                                        FormatDateTime(u"dd/mm/yy à hh:nn", date)));
}

bool TImportExport::ChoisirFichierProfesseurs(String& AChemin) {
    const bool miseAJourPossible = base_sts::NombreProfesseurs(FBase) >= 3;
    const String initial = FDialogues->ValeurMemorisee(RS_PreferenceImport);
    for (;;) {
        uint8_t mode = 0;
        if (!FDialogues->ChoisirFichierProfesseurs(initial, miseAJourPossible, AChemin, mode)) return false;
        if (!miseAJourPossible) mode &= uint8_t(~recuperation_professeurs::MettreAJour);
        if (mode != 0) {
            FModeRecuperation = mode;
            if (auto* individus = dynamic_cast<TTableImportExportIndividu*>(TrouverTableDeTypeArticle(AR_INDIVIDU)))
                individus->FModeRecuperation = mode;
            return true;
        }
        FDialogues->AfficherMessage(RS_SelectionRecuperation, String());
    }
}

TImportExport::TLecture TImportExport::LireFichier() {
    TLecture lecture;
    String chemin;
    if (FTypeTraitement == TG_ImporterVSEnseignants) {
        if (!ChoisirFichierProfesseurs(chemin)) return lecture;
    } else if (!FDialogues->ChoisirFichier(Format(RS_ChoisirFichier, NomSysteme()),
                                           FDialogues->ValeurMemorisee(RS_PreferenceImport), chemin) ||
               chemin.empty()) {
        return lecture;
    }
    if (!ConfirmerDateFichier(chemin)) return lecture;
    lecture.Annule = false;
    if (TEcranPatienceSTS* ecran = FDialogues->EcranPatience()) ecran->Visible = true;
    LireDocument(chemin, lecture.Erreur);
    if (lecture.Erreur && (StatutSTS(lecture.Erreur.get()) & statut_sts::BitAnnulation)) {
        lecture.Erreur = nullptr;
        lecture.Annule = true;
    }
    FDialogues->Memoriser(RS_PreferenceImport, chemin);
    return lecture;
}

// --- The processings

namespace {
void Etape(IDialoguesSTS* ADialogues, const String& ATexte) {
    if (TEcranPatienceSTS* ecran = ADialogues->EcranPatience()) {
        ecran->Etapes.push_back(ATexte);
        ecran->Texte = ATexte;
    }
}
} // namespace

void TImportExport::ConstruireLaBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (TEcranPatienceSTS* ecran = FDialogues->EcranPatience()) {
        ecran->Titre = u"Construction de la base";
        ecran->Maximum = 10;
        ecran->Position = 0;
    }
    Etape(FDialogues, u"Traduction des fichiers " + NomSysteme());
    base_sts::ConstruireDepuisGEP(FBase, false);
    Etape(FDialogues, u"Génération des cours");
    GenererLesCours();
    TraiterLesProfesseursPrincipaux(AErreur);
    AddTrace(AErreur.get());
    AErreur = nullptr;
    Etape(FDialogues, u"Construction des structures prévisionnelles");
    base_sts::ConstruireStructuresPrevisionnelles(FBase);
    base_sts::ModifierConformiteMEF(FBase);
    FDialogues->SauverBase();
    base_sts::AfficherColonneContratSiPrive(FBase);
    CompterLesArticlesCrees();
    AfficherRapport();
}

void TImportExport::ImporterEtablissementSupplementaire(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (TEcranPatienceSTS* ecran = FDialogues->EcranPatience()) {
        ecran->Titre = u"Traduction des fichiers " + NomSysteme();
        ecran->Maximum = 2;
        ecran->Position = 0;
    }
    base_sts::ConstruireDepuisGEP(FBase, true);
    Etape(FDialogues, u"Génération des cours");
    GenererLesCours();
    TraiterLesProfesseursPrincipaux(AErreur);
    AddTrace(AErreur.get());
    AErreur = nullptr;
    base_sts::ModifierConformiteMEF(FBase);
    CompterLesArticlesCrees();
    AfficherRapport();
}

void TImportExport::EtablirLesCorrespondances(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    base_sts::EtablirCorrespondancesGEP(FBase);
    base_sts::ModifierConformiteMEF(FBase);
}

void TImportExport::MettreAJourLesProfesseurs(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (TEcranPatienceSTS* ecran = FDialogues->EcranPatience()) {
        ecran->Titre = u"Traduction des fichiers " + NomSysteme();
        ecran->Maximum = 2;
        ecran->Position = 0;
    }
    if (auto* individus = dynamic_cast<TTableImportExportIndividu*>(TrouverTableDeTypeArticle(AR_INDIVIDU))) {
        individus->MettreAJourProfesseurs(this, AErreur);
        auto* disciplines =
            dynamic_cast<TTableImportExportDisciplineProfesseur*>(TrouverTableDeTypeArticle(AR_PROF_DISC));
        if (!AErreur && disciplines) {
            disciplines->AvantTransfert(this, AErreur);
            if (!AErreur) disciplines->MettreAJourDisciplines(this, AErreur);
        }
    }
    std::vector<String> lignes;
    const size_t extraits = FProfsImportes.size() + FProfMAJ.size();
    if (extraits > 0) {
        std::vector<uint32_t> professeurs(FProfsImportes.begin(), FProfsImportes.end());
        professeurs.insert(professeurs.end(), FProfMAJ.begin(), FProfMAJ.end());
        base_sts::RafraichirProfesseurs(FBase, professeurs);
        lignes.push_back(Format(u"%d professeurs extraits.", int64_t(extraits)));
    }
    const auto nombre = [](size_t N, const char16_t* AAucun, const char16_t* AUn, const char16_t* APlusieurs) {
        return N == 0 ? String(AAucun) : Format(N == 1 ? AUn : APlusieurs, int64_t(N));
    };
    if (FModeRecuperation & recuperation_professeurs::Importer)
        lignes.push_back(nombre(FProfsImportes.size(), u"Aucun professeur n'a été importé.",
                                u"%d professeur a été importé.", u"%d professeurs ont été importés."));
    if (FModeRecuperation & recuperation_professeurs::MettreAJour)
        lignes.push_back(nombre(FProfMAJ.size(), u"Aucun professeur n'a été mis à jour.",
                                u"%d professeur a été mis à jour.", u"%d professeurs ont été mis à jour."));
    FRapport = lignes;
    FDialogues->AfficherRapport(RS_TitreRapportProfesseurs, lignes);
}

void TImportExport::GenererLesCours() {
    auto* services = dynamic_cast<TTableImportExportService*>(TrouverTableDeTypeArticle(AR_SERVICE));
    std::shared_ptr<base_sts::TEtatGenerationCours> etat = base_sts::AvantGenerationCours(FBase);
    if (services) {
        ComPtr<IErreurStatut> erreur;
        services->GenererCoursDesServices(this, erreur);
        AddTrace(erreur.get());
    }
    base_sts::ApresGenerationCours(FBase, std::move(etat));
}

void TImportExport::TraiterLesProfesseursPrincipaux(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TTableImportExport* table = TrouverTableDeTypeArticle(AR_PROF_PRINC);
    if (!table) return;
    // The classes' main teachers, one commit as an array of changes.
    base_sts::EnUneTransaction(FBase, [&] {
        for (const uint32_t numero : table->Numeros()) {
            auto* pp = dynamic_cast<TArticleProfesseurPrincipal*>(table->Enregistrement(numero, this));
            if (!pp) continue;
            uint32_t professeurGEP = 0, divisionGEP = 0;
            ComPtr<IErreurStatut> e;
            const uint32_t division = GetNumeroArticle(pp->GetCodeStructure(), AR_DIVISION, false, e, false);
            const bool applique = Translater(AR_INDIVIDU, pp->GetNumeroIndividu(), professeurGEP) &&
                                  Translater(AR_DIVISION, division, divisionGEP) &&
                                  base_sts::AffecterProfesseurPrincipal(FBase, professeurGEP, divisionGEP);
            if (!applique && !AErreur)
                AErreur = ErreurSTS(RS_ProfesseursPrincipaux, statut_sts::AvertissementJournalise);
        }
    });
}

void TImportExport::CompterLesArticlesCrees() {
    for (TTableImportExport* table : FListeDesTables)
        if (table->AvecTableDeLaBase())
            table->FNombreArticlesBase =
                int32_t(base_sts::NombreArticlesBase(FBase, table->FTypeArticle)) - table->FNombreArticlesBase;
}

void TImportExport::AfficherRapport() {
    // The construction report: a heading per kind of data the import brought (its count when the
    // kind counts), shown only when its table made or holds something.
    struct TRubrique {
        const char16_t* Titre;
        bool Principal;
        bool Compteur;
        bool NombreTlx;
        TClass Table;
    };
    static const TRubrique kRubriques[] = {
        {u"L'identité de l'établissement", true, false, true, &TTableImportExportUAJ::ClassInfo},
        {u"MEF", true, true, true, &TTableImportExportMEF::ClassInfo},
        {u"matières", true, true, true, &TTableImportExportMatiere::ClassInfo},
        {u"professeurs", true, true, true, &TTableImportExportIndividu::ClassInfo},
        {u"classes", true, true, true, &TTableImportExportDivision::ClassInfo},
        {u"Les données complémentaires", true, false, false, nullptr},
        {u"AHE", false, false, false, &TTableImportExportTypeAHE::ClassInfo},
        {u"Civilités", false, false, false, &TTableImportExportCivilite::ClassInfo},
        {u"Indemnités des professeurs", false, false, false, &TTableImportExportMEFStat4::ClassInfo},
        {u"Taux de pondération", false, false, false, &TTableImportExportTauxPonderation::ClassInfo},
        {u"Modalités de cours", false, false, false, &TTableImportExportModCours::ClassInfo},
        {u"Type de contrats", false, false, false, &TTableImportExportContrat::ClassInfo}};
    FRapport.clear();
    FRapport.push_back(Format(u"A l'issue de la construction à partir de %s, Tlx a récupéré les données suivantes :",
                              FModeImportExport == IE_PROECO ? u"PROECO" : u"STSWEB"));
    for (const TRubrique& r : kRubriques) {
        String texte;
        if (!r.Table) {
            texte = r.Titre;
        } else if (TTableImportExport* table = GetTableOfClassType(r.Table)) {
            const int32_t compte = r.NombreTlx ? table->FNombreArticlesBase : table->NombreArticles();
            if (compte > 0) texte = r.Compteur ? Format(u"%d %s", int64_t(compte), r.Titre) : String(r.Titre);
            // Classes with their services when a service of a class (not of a group) came.
            if (!texte.empty() && r.Table == &TTableImportExportDivision::ClassInfo)
                if (TTableImportExport* services = TrouverTableDeTypeArticle(AR_SERVICE))
                    for (const uint32_t n : services->Numeros())
                        if (auto* s = dynamic_cast<TArticleService*>(services->Enregistrement(n, this));
                            s && !s->GetEstGroupe()) {
                            texte = Format(u"%s %s", texte, u"et leurs services");
                            break;
                        }
        }
        if (!texte.empty()) FRapport.push_back(r.Principal ? texte : u"  - " + texte);
    }
    FDialogues->AfficherRapport(u"Rapport de construction", FRapport);
}

void TImportExport::EnregistrerOperation(bool AEnErreur) {
    base_sts::EnregistrerOperation(FBase, FModeImportExport, FTypeTraitement, FModeRecuperation, AEnErreur);
}

} // namespace echange_national
