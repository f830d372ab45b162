#pragma once
// The reader of the exchanged documents into the controller's exchange tables. It loads the file
// as an XML tree (libxml2, kept out of this header), checks that the root element is the one the
// element table expects, validates the tree against the exchange's schema, and then walks the
// tree guided by the element table: each element is recognised by its name among the elements
// declared for the record kind being read, and is a table, a record, a container, a table that is
// its own single record, or a field. One reader reads one level of nesting: the root reader the
// document element, a child reader each table element, with that table's record kind.
//
// The documents come from outside and are read in the safe form: no document type at all (an
// internal or external DTD stops the parse at once, so no entity is ever declared, expanded or
// fetched), no network (XML_PARSE_NONET; never NOENT, DTDLOAD or HUGE), the file's size, the
// nesting depth and the length of a text bounded (settings below, checked before and while the
// tree is built; ReglagesLectureSTS.h), and the schema loaded by the program from its own folder: the document's own
// schema references are never followed. A document refused by any of these is not read at all.

#include "exchange/echangenational/ReglagesLectureSTS.h"
#include "exchange/echangenational/TypesSTS.h"
#include "exchange/nationalxml/DbXMLReader.h" // TypeNoeud

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <map>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace echange_national {

class TArticleImportExport;
class TAssociationCleBase;
class TImportExport;
class TListeAssociationsIDChampNomBalise;
class TTableImportExport;

namespace messages_lecteur_sts {
inline constexpr const char16_t* RS_MauvaisFichier =
    u"Le fichier choisi n'est pas un fichier issu de l'application STSWEB. Choisissez un fichier issu de STSWEB, "
    u"généralement nommé \"sts_emp_n°UAI_annee.xml\".";
inline constexpr const char16_t* RS_TableNonOuverte = u"La Table %s n'est pas ouverte";
inline constexpr const char16_t* RS_FichierIllisible = u"Le fichier %s ne peut être lu : %s";
inline constexpr const char16_t* RS_FichierTropGrand =
    u"Le fichier %s est trop volumineux (%s octets, au plus %s octets sont admis).";
inline constexpr const char16_t* RS_DocumentIncorrect = u"Le fichier %s n'est pas un document XML valide : %s";
inline constexpr const char16_t* RS_SchemaNonRespecte =
    u"Le fichier %s n'est pas conforme au schéma %s : %s (ligne %d)";
inline constexpr const char16_t* RS_SchemaIllisible = u"Le schéma %s ne peut être lu : %s";
} // namespace messages_lecteur_sts

// The tree of a document's bytes parsed as the reader parses them (bounded, no document type and
// so no entity, no network); null with the reason. The caller frees it (xmlFreeDoc).
_xmlDoc* AnalyserDocumentSTS(const std::string& AOctets, String& ARaison);
// A regular file's bytes within the reader's size limit; false with the reason.
bool LireFichierSTS(const String& AChemin, std::string& AOctets, String& ARaison);

class TCustomReader {
public:
    virtual ~TCustomReader() = default;
    virtual void Lire(const String& AChemin, ComPtr<IErreurStatut>& AErreur) = 0;

    TCustomReader* FReaderPere = nullptr;
    // The transient record being read at this level.
    TArticleImportExport* FArticleTrans = nullptr;
};

class TXMLReader : public TCustomReader {
public:
    // An element of a record's children that waits until the record is stored.
    struct TTableEnAttente {
        _xmlNode* Noeud;
        TAssociationCleBase* Info;
    };

    TXMLReader(TImportExport* AImportExport, TXMLReader* AReaderPere, TypeArticle AArticleType,
               TTableImportExport* AOwnerTable);
    ~TXMLReader() override;

    // Root reader only: load (bounded), root check, schema validation, then the walk.
    void Lire(const String& AChemin, ComPtr<IErreurStatut>& AErreur) override;
    // The same from the document's bytes (ANom names it in the messages).
    void LireOctets(const std::string& AOctets, const String& ANom, ComPtr<IErreurStatut>& AErreur);
    void LireXML(_xmlNode* ANoeud, bool ALireAttributs, ComPtr<IErreurStatut>& AErreur,
                 std::vector<TTableEnAttente>* AEnAttente);

    // The wrong-file message for a root element's name (the controller's).
    std::function<void(const String&, String&)> FQueryMessageErreurMauvaisFichier;

private:
    void VerifierRacine(_xmlNode* ANoeud, ComPtr<IErreurStatut>& AErreur);
    TypeNoeud ClasserNoeud(const char* ANom, TAssociationCleBase*& AInfo, int32_t& AChamp) const;
    void LireTable(_xmlNode* ANoeud, TAssociationCleBase* AInfo, ComPtr<IErreurStatut>& AErreur);
    void LireTableArticle(_xmlNode* ANoeud, TAssociationCleBase* AInfo, ComPtr<IErreurStatut>& AErreur);
    void LireArticle(_xmlNode* ANoeud, ComPtr<IErreurStatut>& AErreur);
    void LireChamp(int32_t AChamp, const String& ATexte, ComPtr<IErreurStatut>& AErreur);

    // What a level of a kind of record reads: the fields' tags its record class declares, and the
    // element table's entries of that kind with their names as the tree holds them.
    struct TBalisesNiveau {
        std::unique_ptr<TListeAssociationsIDChampNomBalise> Champs;
        std::vector<std::pair<std::string, TAssociationCleBase*>> Entrees;
    };
    // Made once a reading for each kind, kept by the root reader: a document has a level for
    // each of its records' child tables, all of a few kinds.
    const TBalisesNiveau& BalisesDuType(TypeArticle AArticleType);

    TImportExport* FImportExport;
    TTableImportExport* FOwnerTable;
    TypeArticle FArticleType;
    TXMLReader* FRacine;
    const TBalisesNiveau* FBalises = nullptr;
    std::map<TypeArticle, std::unique_ptr<TBalisesNiveau>> FBalisesParType;
};

} // namespace echange_national
