#include "exchange/nationalxml/BaseDbXML.h"

#include "exchange/importdb/Index.h"
#include "exchange/nationalxml/DbXMLReader.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <iterator>

using namespace base_db_xml_messages;

TLX_CLASS_IMPL(TFichierXML)
TLX_CLASS_IMPL(TBaseDbXML)
TLX_CLASS_IMPL(TTableDbXML)
TLX_CLASS_IMPL(TArticleDbXML)

ComPtr<IErreurStatut> ErreurStatutDbXML(const String& AMessage, uint8_t AStatut) {
    return ComPtr<IErreurStatut>(new TErreurStatut(AMessage, AStatut));
}

uint8_t StatutDe(IErreurStatut* AErreur) {
    auto* e = dynamic_cast<TErreurStatut*>(AErreur);
    return e ? e->Statut() : (AErreur ? statut_db_xml::Erreur : 0);
}

String MessageDe(IErreurStatut* AErreur) {
    String message;
    if (AErreur) AErreur->GetLibelle(message);
    return message;
}

String TFichierXML::CheminAMemoriser() {
    return ExtractFilePath(FChemin);
}

TBaseDbXML::TBaseDbXML() : TBase(String(), false), Traceur(std::make_unique<TCustomTraceur>()) {
    SetNom(ClassName());
}

TBaseDbXML::~TBaseDbXML() = default;

TEcranPatienceImport* TBaseDbXML::EcranPatience() {
    if (!FEcranPatience) FEcranPatience = std::make_unique<TEcranPatienceImport>();
    return FEcranPatience.get();
}

void TBaseDbXML::AfficherMessage(const String& AMessage, const String& ATitre) {
    MessageSimple(true, AMessage, ATitre, GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

void TBaseDbXML::CreerFichiers() {
    std::vector<TClasseFichierXML> classes;
    DeclarerFichiers(classes);
    for (TClasseFichierXML classe : classes) Fichiers.emplace_back(classe->Construire());
}

void TBaseDbXML::LibererFichiers() {
    try {
        Fichiers.clear();
    } catch (...) {
    }
}

void TBaseDbXML::AjouterClasseFichier(std::vector<TClasseFichierXML>& AClasses, TClasseFichierXML AClasse) {
    AClasses.push_back(AClasse);
}

void TBaseDbXML::CreerTables(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    std::vector<TDefinitionTable> definitions;
    DeclarerTables(definitions);
    for (const TDefinitionTable& d : definitions) d.FClasseTable->Construire(d.FClasseArticle, true, this);
}

void TBaseDbXML::AjouterDefinitionTable(std::vector<TDefinitionTable>& ADefinitions,
                                        TClasseTableDbXML AClasseTable, TClasseArticle AClasseArticle) {
    ADefinitions.push_back({AClasseTable, AClasseArticle});
    ComPtr<IErreurStatut> erreur;
    AdapterDefinitionTable(ADefinitions.back(), erreur);
}

bool TTableDbXML::CleDecrite(int32_t& AChamp, const String*& ANomIndex) {
    if (FCleDecrite < 0) {
        FCleDecrite = 0;
        if (TArticle_* a = CreerArticleTransitoire(ClasseArticle(), nullptr, IndiceArticleNul)) {
            if (auto* article = dynamic_cast<TArticleDbXML*>(a))
                FCleDecrite = article->DecrireCle(FChampCle, FNomIndexCle) ? 1 : 0;
            a->Recycler();
        }
    }
    AChamp = FChampCle;
    ANomIndex = &FNomIndexCle;
    return FCleDecrite == 1;
}

TTableDbXML* TBaseDbXML::TableDeClasse(TClasseArticle AClasseArticle) {
    if (!FTablesFigees) return dynamic_cast<TTableDbXML*>(ChercherTable(AClasseArticle));
    for (const auto& [classe, table] : FTablesParClasse)
        if (classe == AClasseArticle) return table;
    auto* table = dynamic_cast<TTableDbXML*>(ChercherTable(AClasseArticle));
    FTablesParClasse.emplace_back(AClasseArticle, table);
    return table;
}

TBaseDbXML::TArticlesVivants TBaseDbXML::ArticlesVivants() {
    TArticlesVivants vivants;
    std::vector<TCustomTable*> tables;
    ListeTables(&TArticle::ClassInfo, tables);
    for (TCustomTable* t : tables)
        if (auto* table = dynamic_cast<TTable*>(t)) vivants.emplace_back(table, table->IndicesVivants());
    return vivants;
}

void TBaseDbXML::DetruireArticlesDepuis(const TArticlesVivants& AAvant) {
    for (const auto& [table, avant] : AAvant) {
        // Both lists ascend.
        std::vector<int32_t> nouveaux;
        const std::vector<int32_t> maintenant = table->IndicesVivants();
        std::set_difference(maintenant.begin(), maintenant.end(), avant.begin(), avant.end(),
                            std::back_inserter(nouveaux));
        for (int32_t indice : nouveaux) table->DetruireArticle(indice);
    }
}

TFichierXML* TBaseDbXML::FichierDeRacine(const String& ANom) {
    for (auto& f : Fichiers)
        if (SameText(f->FNoeudRacine, ANom)) return f.get();
    return nullptr;
}

bool TBaseDbXML::TableExclue(TClasseTableDbXML AClasseTable) const {
    auto dans = [&](const std::vector<TClasseTableDbXML>& AListe) {
        return std::find(AListe.begin(), AListe.end(), AClasseTable) != AListe.end();
    };
    if (TablesRetenues) return !dans(*TablesRetenues);
    return dans(TablesExclues);
}

void TBaseDbXML::Journaliser(int32_t ANiveau, const String& ATexte, bool AAfficher) {
    if (!AvecTraces) return;
    if (FJournalRetenu) {
        FLignesRetenues.push_back({ANiveau, ATexte, AAfficher});
        return;
    }
    static constexpr const char16_t* kPrefixes[] = {u"", u"WARNING : ", u"ERREUR : "};
    const String ligne = String(kPrefixes[ANiveau >= 0 && ANiveau <= 2 ? ANiveau : 0]) + ATexte;
    LignesJournal.push_back(ligne);
    Traceur->TracerChaine(ligne.empty() ? String(u" ") : ligne);
    if (AAfficher && ATexte != DernierMessage) {
        DernierMessage = ATexte;
        EcranPatience()->Lignes.push_back(ligne + u"\r\n");
        EcranPatience()->Actualiser();
    }
}

void TBaseDbXML::LibererJournal(bool AEcrire) {
    FJournalRetenu = false;
    std::vector<TLigneRetenue> lignes;
    lignes.swap(FLignesRetenues);
    if (AEcrire)
        for (const TLigneRetenue& l : lignes) Journaliser(l.Niveau, l.Texte, l.Afficher);
}

void TBaseDbXML::JournaliserResultat(IErreurStatut* AResultat) {
    using namespace statut_db_xml;
    const uint8_t statut = StatutDe(AResultat);
    if (!AResultat || statut < BitJournal) return;
    const int32_t niveau = (statut & BitErreur) ? 2 : (statut & BitAvertissement) ? 1 : 0;
    Journaliser(niveau, MessageDe(AResultat), (statut & BitAffichage) != 0);
}

void TBaseDbXML::AvancerProgression() {
    TEcranPatienceImport* ecran = EcranPatience();
    ++ecran->Position;
    ecran->Actualiser();
}

void TBaseDbXML::LireFichiers(bool& AAbandon, ComPtr<IErreurStatut>& AErreur) {
    AAbandon = true;
    AErreur = nullptr;
    if (!ChoisirFichiers(Fichiers, GetRepertoireMemorise())) {
        ApresLecture();
        return;
    }
    auto lecteur = std::make_unique<TDbXMLReader>(this, nullptr, nullptr, nullptr);
    struct TTablesFigees {
        TBaseDbXML* Base;
        explicit TTablesFigees(TBaseDbXML* ABase) : Base(ABase) { Base->FTablesFigees = true; }
        ~TTablesFigees() {
            Base->FTablesFigees = false;
            Base->FTablesParClasse.clear();
        }
    } figees(this);
    AAbandon = false;
    EcranPatience()->Visible = true;
    EcranPatience()->Actualiser();
    bool interrompu = false;
    String repertoire;
    for (auto& fichier : Fichiers) {
        if (AErreur) break;
        if (!fichier->FAImporter) continue;
        platform::FileInfo infos;
        if (!platform::GetFileInfo(CheminSysteme(fichier->FChemin), infos) || infos.directory) {
            AErreur =
                ErreurStatutDbXML(Format(RS_FichierInexistant, fichier->FChemin), statut_db_xml::Erreur);
            interrompu = true;
            break;
        }
        EcranPatience()->Texte = ExtractFileName(fichier->FChemin);
        EcranPatience()->Actualiser();
        repertoire = fichier->CheminAMemoriser();
        lecteur->ViderAssociations();
        fichier->InitialisationAssociationCleBase1erNiveau(lecteur.get());
        Journaliser(0, Format(RS_ImportationFichier, fichier->FChemin), true);
        lecteur->LireFichier(fichier->FChemin, fichier->FSchema, AErreur);
        if (AErreur && (StatutDe(AErreur.get()) & statut_db_xml::BitAnnulation)) {
            AAbandon = true;
            AErreur = nullptr;
            interrompu = true;
            break;
        }
    }
    EcranPatience()->Texte = RS_ImportTermine;
    EcranPatience()->Actualiser();
    lecteur.reset();
    if (!interrompu) {
        MemoriserRepertoire(repertoire);
        ApresLecture();
    }
}

void TBaseDbXML::TransfererTables(ComPtr<IErreurStatut>& AErreur) {
    using namespace statut_db_xml;
    VerifierAvantTransfert(AErreur);
    if (AErreur) return;
    std::vector<TCustomTable*> tables;
    ListeTables(&TArticle::ClassInfo, tables);
    for (TCustomTable* t : tables) {
        auto* table = dynamic_cast<TTableDbXML*>(t);
        if (!table || TableExclue(static_cast<TClasseTableDbXML>(table->ClassType()))) continue;
        ComPtr<IErreurStatut> resultat;
        table->AvantTransfert(this, resultat);
        if (!resultat) table->Transferer(this, resultat);
        if (!resultat) continue;
        if (StatutDe(resultat.get()) & (BitErreur | BitAnnulation)) {
            AErreur = resultat;
            return;
        }
        JournaliserResultat(resultat.get());
    }
    ApresTransfert(AErreur);
}

void TBaseDbXML::Importer(bool& AAbandon, ComPtr<IErreurStatut>& AErreur) {
    AAbandon = false;
    AErreur = nullptr;
    if (!ImportPossible()) return;
    CreerFichiers();
    ComPtr<IErreurStatut> e;
    CreerTables(e);
    if (!e) {
        SetEtat(EI_EnChargement);
        LireFichiers(AAbandon, e);
        SetEtat(EI_Valide);
        if (!AAbandon && !e) {
            EcranPatience()->Visible = false;
            EcranPatience()->Actualiser();
            if (TransfertDemande()) {
                TransfererTables(e);
                if (e && (StatutDe(e.get()) & statut_db_xml::BitAnnulation)) AAbandon = true;
                if (!e) TerminerImport(e);
            } else {
                AAbandon = true;
            }
        }
    }
    LibererFichiers();
    if (e) {
        JournaliserResultat(e.get());
        if (AvecTraces) {
            JournaliserLigneVide();
            Journaliser(2, RS_TraitementImpossible, true);
        } else {
            EcranPatience()->Visible = false;
            EcranPatience()->Actualiser();
            AfficherMessage(MessageDe(e.get()), RS_TraitementImpossible);
        }
    } else {
        JournaliserLigneVide();
        Journaliser(0, RS_TraitementReussi, true);
    }
    // With the journal, the user reads the outcome on the wait window before it goes.
    if (AvecTraces && !AAbandon) {
        EcranPatience()->Visible = true;
        EcranPatience()->Actualiser();
        EcranPatience()->FinTraitement();
    }
    EcranPatience()->Visible = false;
    EcranPatience()->Actualiser();
    AErreur = nullptr;
}

void TArticleDbXML::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"NumeroArticleTableXi", {0, dtTriCroissant, 0}, ruiSansRegle);
}

void TArticleDbXML::ErreurTransfert(ComPtr<IErreurStatut>& AErreur) {
    AErreur = ErreurStatutDbXML(Format(RS_ErreurTransfert, ClassName(), TexteResume()),
                                statut_db_xml::AvertissementJournalise);
}

void TArticleDbXML::ErreurChampInconnu(ComPtr<IErreurStatut>& AErreur) {
    AErreur = ErreurStatutDbXML(Format(RS_ChampInconnu, ClassName()), statut_db_xml::ErreurJournalisee);
}
