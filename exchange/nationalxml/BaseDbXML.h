#pragma once
// The import base of a set of XML files: the files to read (TFichierXML), the definitions of
// its tables, a journal, and the import procedure: choose the files, create the tables, read
// every file in one SAX pass (DbXMLReader.h), check, transfer table by table, report. What one
// national format reads and what the product does with it belong to subclasses.
//
// Results are status errors (TErreurStatut): bit 4 an error, 8 a warning, 16 a cancellation;
// a code of 64 or more is written to the journal, with 128 also shown in the wait window.
// Headless, the wait window only keeps its text, progress and lines.

#include "exchange/importdb/Base.h"
#include "exchange/importdb/Table.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/Erreur.h"

#include <functional>
#include <memory>
#include <vector>

class TArticleDbXML;
class TBaseDbXML;
class TDbXMLReader;

namespace statut_db_xml {
inline constexpr uint8_t Erreur = 4;
inline constexpr uint8_t ErreurJournalisee = 68;
inline constexpr uint8_t AvertissementJournalise = 72;
inline constexpr uint8_t ErreurAffichee = 132;
inline constexpr uint8_t AvertissementAffiche = 136;
inline constexpr uint8_t BitErreur = 4;
inline constexpr uint8_t BitAvertissement = 8;
inline constexpr uint8_t BitAnnulation = 16;
inline constexpr uint8_t BitJournal = 64;
inline constexpr uint8_t BitAffichage = 128;
} // namespace statut_db_xml

namespace base_db_xml_messages {
inline constexpr const char16_t* RS_FichierInexistant = u"Le fichier %s n'existe pas !";
inline constexpr const char16_t* RS_ImportationFichier = u"Importation du fichier %s";
inline constexpr const char16_t* RS_ImportTermine = u"Import terminé";
inline constexpr const char16_t* RS_TraitementImpossible = u"Traitement impossible !";
inline constexpr const char16_t* RS_TraitementReussi = u"Le traitement a réussi.";
inline constexpr const char16_t* RS_ErreurTransfert = u"%s - Erreur lors du transfert vers RavuravoDIR - %s";
inline constexpr const char16_t* RS_ChampInconnu = u"%s.Convertir : Champ inconnu !";
} // namespace base_db_xml_messages

// A status error of that code; null for an empty message.
ComPtr<IErreurStatut> ErreurStatutDbXML(const String& AMessage, uint8_t AStatut);
uint8_t StatutDe(IErreurStatut* AErreur);
String MessageDe(IErreurStatut* AErreur);

// The descriptor of one file.
class TFichierXML : public TObject {
public:
    using TDescripteur = TClassInfoAvec<TFichierXML>;
    TLX_CLASS(TFichierXML, TObject)
public:
    // Declares to the reader the root element and the elements directly under it.
    virtual void InitialisationAssociationCleBase1erNiveau(TDbXMLReader* AReader) = 0;
    // The folder to remember for the next import: FChemin's, up to its last separator.
    virtual String CheminAMemoriser();

    String FChemin;
    String FSchema; // carried, never used for validation
    bool FAImporter = false;
    String FNoeudRacine;
};
using TClasseFichierXML = const TFichierXML::TDescripteur*;

class TTableDbXML;
using TClasseTableDbXML = const TTable::TDescripteur*;

struct TDefinitionTable {
    TClasseTableDbXML FClasseTable;
    TClasseArticle FClasseArticle;
};

// The wait window of an import, headless: its text, its progress and its lines. The import calls
// Actualiser once it changed them; a window that shows them follows through OnActualiser.
class TEcranPatienceImport {
public:
    virtual ~TEcranPatienceImport() = default;
    String Texte;
    int32_t Maximum = 100;
    int32_t Position = 0;
    std::vector<String> Lignes;
    bool Visible = false;
    std::function<void(const TEcranPatienceImport&)> OnActualiser;
    void Actualiser() {
        if (OnActualiser) OnActualiser(*this);
    }
    // The end of the work announced: a window that shows the journal waits there until the user
    // closes it (OnFinTraitement); headless it returns at once.
    std::function<void(const TEcranPatienceImport&)> OnFinTraitement;
    void FinTraitement() {
        if (OnFinTraitement) OnFinTraitement(*this);
    }
};

class TBaseDbXML : public TBase {
    TLX_CLASS(TBaseDbXML, TBase)
public:
    TBaseDbXML();
    ~TBaseDbXML() override;

    virtual void DeclarerFichiers(std::vector<TClasseFichierXML>& AClasses) = 0;
    virtual void DeclarerTables(std::vector<TDefinitionTable>& ADefinitions) = 0;
    virtual String GetRepertoireMemorise() { return {}; }
    virtual void MemoriserRepertoire(const String&) {}
    virtual void ApresLecture() {}
    // Sets FChemin and FAImporter of the descriptors; False abandons the import.
    virtual bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers,
                                 const String& ARepertoire) = 0;
    virtual bool TransfertDemande() = 0;
    virtual bool ImportPossible() = 0;
    virtual void TerminerImport(ComPtr<IErreurStatut>& AErreur) = 0;
    virtual void AdapterDefinitionTable(TDefinitionTable& ADefinition, ComPtr<IErreurStatut>& AErreur) = 0;
    virtual void VerifierAvantTransfert(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual void TransfererTables(ComPtr<IErreurStatut>& AErreur);
    virtual void ApresTransfert(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual void LireFichiers(bool& AAbandon, ComPtr<IErreurStatut>& AErreur);
    // The outcome is reported to the user (journal or message): only AAbandon comes back.
    virtual void Importer(bool& AAbandon, ComPtr<IErreurStatut>& AErreur);
    // Made on first use, freed with the base.
    virtual TEcranPatienceImport* EcranPatience();
    // A message box titled ATitre (MessageSimple).
    virtual void AfficherMessage(const String& AMessage, const String& ATitre);

    void CreerFichiers();
    void LibererFichiers();
    static void AjouterClasseFichier(std::vector<TClasseFichierXML>& AClasses, TClasseFichierXML AClasse);
    void CreerTables(ComPtr<IErreurStatut>& AErreur);
    void AjouterDefinitionTable(std::vector<TDefinitionTable>& ADefinitions, TClasseTableDbXML AClasseTable,
                                TClasseArticle AClasseArticle);
    TTableDbXML* TableDeClasse(TClasseArticle AClasseArticle);
    TFichierXML* FichierDeRacine(const String& ANom);
    bool TableExclue(TClasseTableDbXML AClasseTable) const;

    // Level 0 information, 1 "WARNING : ", 2 "ERREUR : "; nothing without AvecTraces.
    void Journaliser(int32_t ANiveau, const String& ATexte, bool AAfficher);
    // While a file is read in its one pass, its lines are held: written in order when it reads
    // to its end (LibererJournal(true)), dropped when it turns out corrupted, so that the journal
    // of a corrupted file is the same as if it had been refused before its content was read.
    void RetenirJournal() { FJournalRetenu = true; }
    void LibererJournal(bool AEcrire);
    // The live articles of every table, and the freeing of the articles made since: what a
    // corrupted file left in the base is not kept.
    using TArticlesVivants = std::vector<std::pair<TTable*, std::vector<int32_t>>>;
    TArticlesVivants ArticlesVivants();
    void DetruireArticlesDepuis(const TArticlesVivants& AAvant);
    void JournaliserLigneVide() { Journaliser(0, String(), true); }
    void JournaliserResultat(IErreurStatut* AResultat);
    void AvancerProgression();

    bool AvecTraces = false;
    std::unique_ptr<TCustomTraceur> Traceur;
    // The journal's lines as traced, in order.
    std::vector<String> LignesJournal;
    String DernierMessage;
    TDateTime DateFichier;
    std::vector<TClasseTableDbXML> TablesExclues;
    std::unique_ptr<std::vector<TClasseTableDbXML>> TablesRetenues;
    std::vector<std::unique_ptr<TFichierXML>> Fichiers;
    String UAJ;

protected:
    std::unique_ptr<TEcranPatienceImport> FEcranPatience;

private:
    struct TLigneRetenue {
        int32_t Niveau;
        String Texte;
        bool Afficher;
    };
    bool FJournalRetenu = false;
    std::vector<TLigneRetenue> FLignesRetenues;
    // While the files are read, the tables found by class (no table is made or freed meanwhile):
    // every reference read looks its table up.
    bool FTablesFigees = false;
    std::vector<std::pair<TClasseArticle, TTableDbXML*>> FTablesParClasse;
};

class TTableDbXML : public TTable {
    TLX_CLASS(TTableDbXML, TTable)
public:
    using TTable::TTable;
    virtual void AvantTransfert(TBaseDbXML*, ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual void Transferer(TBaseDbXML* ABase, ComPtr<IErreurStatut>& AErreur) = 0;
    virtual void ApresTransfert(TBaseDbXML*, ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }

    // The string field that holds the key of the table's articles and the name of the index by
    // key (TArticleDbXML::DecrireCle, asked once of a transient article; the name is the table's
    // own, not copied at each lookup); False without.
    bool CleDecrite(int32_t& AChamp, const String*& ANomIndex);

private:
    int8_t FCleDecrite = -1; // -1 not asked yet
    int32_t FChampCle = 0;
    String FNomIndexCle;
};

// An article read from an element. Field 0 is the number of the product-side article made
// from it; a record class numbers its own fields from 1.
class TArticleDbXML : public TArticleAvecChamp {
    TLX_CLASS(TArticleDbXML, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, NumeroArticleTableXi, uint32_t))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);

    // What the reader asks of the class (called on a fresh transient article of it).
    virtual void DeclarerAssociations(TDbXMLReader* AReader) = 0;
    virtual void DeclarerChamps(TDbXMLReader* AReader) = 0;
    // Field ANumeroChamp from the element's text; an unknown number: code 68
    // "<class>.Convertir : Champ inconnu !".
    virtual void Convertir(int32_t ANumeroChamp, const String& ATexte, ComPtr<IErreurStatut>& AErreur) = 0;
    virtual void ControlerArticle(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual String GetCle() = 0;
    // Stores the key text and gives the number of the index by key (IndiceArticleNul without).
    virtual void SetCle(const String& ATexte, int32_t& ANumeroIndex) = 0;
    // When SetCle stores the text alone in one string field and looks for the index by name:
    // that field and that name; False otherwise.
    virtual bool DecrireCle(int32_t& AChamp, String& ANomIndex) const {
        (void)AChamp;
        (void)ANomIndex;
        return false;
    }
    virtual void Transferer(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual void LierAuParent(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual void Terminer(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual void SetNoeudRacine(const String&) {}

    // Code 72 "<class> - Erreur lors du transfert vers RavuravoDIR - <summary>".
    void ErreurTransfert(ComPtr<IErreurStatut>& AErreur);
    void ErreurChampInconnu(ComPtr<IErreurStatut>& AErreur);

    TArticleDbXML* ArticleParent = nullptr;
    TBaseDbXML* Base = nullptr;
    // The article a key of this one designates, as the articles nested in it found it: the
    // nested articles of one element look the same key up, and no article of that class is read
    // in between. The reader empties it for each new article.
    struct TCleTrouvee {
        String Cle;
        TypeReferenceArticle Reference = ReferenceArticleNulle;
    };
    TCleTrouvee CleTrouvee;
};
