#pragma once
// Turns one XML file into articles of the tables of an import base in one SAX pass, without a
// document tree. What an element means is declared to the reader element name by element name:
// by the file descriptor (the root and the elements under it) and by the article classes
// (their own element, their nested tables, the element of each field). A nested table gets a
// sub-reader, which takes the SAX events over until the table's element closes.
//
// Unknown elements and attributes, tables the base lacks and refused values are journaled and
// skipped (the first ten unknown elements and attributes of a file named, the others counted); only a fatal XML error (or a limit of the SAX reader) stops the file, as
// "%s est corrompu.".

#include "exchange/nationalxml/BaseDbXML.h"
#include "exchange/nationalxml/LecteurSax.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

enum TypeNoeud : uint8_t {
    TN_Aucun,
    TN_NoeudRacine,
    TN_NoeudTable,
    TN_NoeudArticle,
    TN_NoeudConteneur,
    TN_NoeudChamp,
    TN_NoeudTableChamp,
    TN_NoeudTableArticle,
    TN_NoeudValeurConstante
};

// One declared element; names compare case-sensitively.
struct TAssociationCleBaseDbXML {
    String FNom;
    TypeNoeud FType = TN_Aucun;
    TClasseArticle FArticleDbXML = nullptr; // kinds TN_NoeudTable and TN_NoeudTableArticle
    static String GetNomTypeArticle(TClasseArticle AClasse) {
        return AClasse ? String(AClasse->Name) : String();
    }
};

// An element as the reader handles it: its local name, its text, its attributes. A view of the
// SAX event's values, which outlive it: nothing is copied per element.
struct TNoeudDbXML {
    const String& FNodeName;
    const String& FText;
    const TAttributsSax& FListeAttributs;
    int32_t NombreAttributs() const { return int32_t(FListeAttributs.size()); }
    // Null outside 0..count-1.
    const std::pair<String, String>* GetAttributFromIndex(int32_t AIndice) const {
        return AIndice >= 0 && AIndice < NombreAttributs() ? &FListeAttributs[size_t(AIndice)] : nullptr;
    }
};

namespace db_xml_reader_messages {
inline constexpr const char16_t* RS_NoeudTableNonConnu = u"Table %s = Noeud %s non connu";
inline constexpr const char16_t* RS_NoeudNonConnu = u"Noeud %s non connu";
inline constexpr const char16_t* RS_LectureDonnees = u"Lecture des données %s.";
inline constexpr const char16_t* RS_TableNonOuverte = u"La Table %s n'est pas ouverte";
inline constexpr const char16_t* RS_AttributNonGere = u"Attribut non géré %s";
inline constexpr const char16_t* RS_AutresAttributsNonGeres = u"%d autres attributs non gérés";
inline constexpr const char16_t* RS_AutresNoeudsNonConnus = u"… et %d autres noeuds non connus";
inline constexpr const char16_t* RS_ChampSansArticle = u"Champ %s hors d'un article";
inline constexpr const char16_t* RS_OuvertureFichier = u"Ouverture du fichier %s. Patientez...";
inline constexpr const char16_t* RS_LectureFichier = u"Lecture du fichier %s";
inline constexpr const char16_t* RS_FichierCorrompu = u"%s est corrompu.";
} // namespace db_xml_reader_messages

class TDbXMLReader : public TTraitementSax {
    TLX_CLASS(TDbXMLReader, TTraitementSax)
public:
    // With AParent: shares its SAX reader, depth 1, joins its Fils and takes its root name.
    // With AClasseArticle: the class declares its elements and fields.
    TDbXMLReader(TBaseDbXML* ABase, TDbXMLReader* AParent, TClasseArticle AClasseArticle,
                 TTableDbXML* ATable);
    // Frees the sub-readers still open; the current article is released unfinished.
    ~TDbXMLReader() override;

    void InitialiserNoeudRacine();
    void AjouterAssociation(const String& ANom, TypeNoeud AType, TClasseArticle AClasseArticle);
    void DefinirNombreChamps(int32_t ANombre);
    void DefinirNomChamp(int32_t ANumero, const String& ANom);
    void ViderAssociations();
    // ASchema is accepted and not used: no validation.
    void LireFichier(const String& AChemin, const String& ASchema, ComPtr<IErreurStatut>& AErreur);

    void startElement(const String& ALocalName, const TAttributsSax& AAttributs) override;
    void endElement(const String& ALocalName) override;
    void characters(const String& AChunk) override;

    TBaseDbXML* Base;
    TTableDbXML* Table;
    String NoeudRacine;
    String Texte;
    int32_t Profondeur = 0;
    TLecteurSax* Lecteur = nullptr;
    TDbXMLReader* Parent;
    std::vector<std::unique_ptr<TDbXMLReader>> Fils;
    TArticleDbXML* ArticleCourant = nullptr;
    // The current article is built in place: its slot is taken in its table when its element
    // opens and its values are written straight into the table's columns through the reader's
    // own article object on that slot (ArticleEnPlace); it joins the table's indexes once,
    // complete, when it ends or before a nested table's articles link to it. It goes on as a
    // transient copy (written back as a whole) when a field comes after it joined its table,
    // and as a copy outside the table when it is refused or its table refuses it.
    // ArticleCree: it is in its table; ArticleAEcrire: fields set since it was last written;
    // ArticleRefuse: it could not be linked to its parent and never goes to its table.
    bool ArticleCree = false;
    bool ArticleRefuse = false;
    bool ArticleAEcrire = false;
    std::vector<TAssociationCleBaseDbXML> Associations;
    std::vector<String> NomsChamps;

private:
    // The reader's article object in place, on a new slot of Table; null when the table's class
    // is no record class.
    TArticleDbXML* ArticleEnPlace();
    bool EnPlace() const { return ArticleCourant && ArticleCourant == FArticleEnPlace.get(); }
    // The current article's EstValide: the article in place holds the slot this reader took for
    // it in its table, valid while it is in place (each of its fields asks).
    bool ArticleValide() const { return EnPlace() || ArticleCourant->EstValide(); }
    // The current article in place goes on as a transient copy of it: one of the article in its
    // table once created, else one outside it, the slot given back.
    void PasserEnTransitoire();
    std::unique_ptr<TArticleDbXML> FArticleEnPlace;

    // A sub-reader of the class for a nested table of this reader: one the file has finished with
    // when the root keeps one (its declarations made once per class, not once per record), else a
    // new one.
    std::unique_ptr<TDbXMLReader> NouveauFils(TClasseArticle AClasse, TTableDbXML* ATable);
    TDbXMLReader* Racine();
    // Each declared name's first association and first field number (-1 for none), made again
    // after a declaration changes: the kind of an element is looked up once, not by a walk.
    struct TNomDeclare {
        int32_t Association = -1;
        int32_t Champ = -1;
    };
    // ANomElement: ANom is the name of the element the SAX reader reports. The answer is valid up
    // to the next call.
    const TNomDeclare* NomDeclare(const String& ANom, bool ANomElement = false);
    // NomDeclare's way past an element name found again by its address alone.
    [[gnu::noinline]] const TNomDeclare* NomDeclareCherche(const String& ANom, bool ANomElement);
    std::unordered_map<String, TNomDeclare> FNomsDeclares;
    bool FNomsDeclaresAJour = false;
    // The last answers of NomDeclare by the address of the name asked: the SAX reader hands the
    // same string for a name all along a parse, so that a name is mostly found again without
    // hashing it. The name is kept to check that the address still holds it, unless the answer
    // was for an element name of the parse under way (Analyse): those keep their address and
    // their text to its end. The answer itself is copied (Trouve when the name is declared), read
    // without a second load; NomDeclare hands its address, valid up to the next question.
    struct TNomRetenu {
        const String* Adresse = nullptr;
        uint64_t Analyse = 0;
        TNomDeclare Declare;
        bool Trouve = false;
        String Nom;
    };
    std::array<TNomRetenu, 64> FNomsRetenus;
    TNomRetenu& NomRetenu(const String& ANom);
    // The kind (and field number) of each element this reader saw open and not yet close, found
    // when it opened: its end reads it back instead of looking its name up again.
    struct TNoeudOuvert {
        TypeNoeud Type = TN_Aucun;
        int32_t Champ = -1;
    };
    std::vector<TNoeudOuvert> FNoeudsOuverts;

    // The class whose declarations this sub-reader holds; null for a root reader.
    TClasseArticle FClasse = nullptr;
    // On the root reader: the sub-readers done with, by class.
    std::map<TClasseArticle, std::vector<std::unique_ptr<TDbXMLReader>>> FLibres;
    // The sub-reader this reader last finished with, kept for its next nested table of that
    // class (the records of a file nest the same tables one after the other); another class's
    // table hands it to the root's FLibres.
    std::unique_ptr<TDbXMLReader> FFilsLibre;
    // On the root reader: the start tags of the file being read by element name, from the scan
    // that sizes the work, and the tables whose columns were given room for their articles.
    TNombresParElement FNombresParElement;
    std::vector<TTableDbXML*> FTablesReservees;
    // A nested table opened for the first time in the file gets room for the articles the file
    // holds for it (the elements of its article names, or the opening element's for a table
    // of one article each), so that its columns grow once.
    void ReserverArticles(TDbXMLReader* AFils, const String& ANoeud, bool AUnArticle);
    static constexpr int32_t ArticlesReservesMaximum = 100000;
    const TAssociationCleBaseDbXML* Association(const String& ANom);
    // AChamp, when given, receives the field number of a field element.
    TypeNoeud TypeDuNoeud(const String& ANom, int32_t* AChamp = nullptr, bool ANomElement = false,
                          bool AJournaliserInconnu = true);
    // The unknown attributes of a file journaled one by one; the others are counted on the root
    // reader (FAttributsNonGeres) and journaled as one line once the file is read.
    static constexpr int32_t AttributsNonGeresNommes = 10;
    int32_t FAttributsNonGeres = 0;
    // The same for the unknown elements (each journaled once, at its start).
    static constexpr int32_t ElementsInconnusNommes = 10;
    int32_t FElementsInconnus = 0;
    // "Noeud %s non connu", with the table's class when there is one.
    [[gnu::noinline]] void JournaliserInconnu(const String& ANom);
    void TraiterDebut(const TNoeudDbXML& ANoeud);
    void TraiterFin(const TNoeudDbXML& ANoeud);
    void OuvrirTable(const TNoeudDbXML& ANoeud, bool AUnArticle, ComPtr<IErreurStatut>& AErreur);
    void CreerArticle(const TNoeudDbXML& ANoeud, ComPtr<IErreurStatut>& AErreur);
    void AffecterChamp(const String& ANom, int32_t AChamp, const String& ATexte,
                       ComPtr<IErreurStatut>& AErreur);
    void TerminerArticle();
    void EcrireArticle();
    void LibererArticle();
    void LibererFils(TDbXMLReader* AFils);
};
