#pragma once
// The writer of the export document from the exchange tables filled for an export: a tree of
// element writers, one per distinct element name of the element table (ElementsSTS.h), walked
// from the root. Containers and tables become wrapper elements (a table that must have children
// is removed when nothing was written in it), record elements are repeated once per record of
// their table that belongs to the record being written above them, and each record's fields go
// out as attributes or child elements by their tags, fields before child tables.
//
// An element name under two parents (SERVICES, under DIVISION and under GROUPE) has one writer
// hung under both; each parent freed leaves the child's parent list, the last one frees it.
//
//     TXMLWriter racine(controleur, nullptr, *controleur->GetListeAssociationsCleBase()->GetInfoBaliseRacine());
//     racine.ImporterStructure(erreur);
//     if (!erreur) racine.SaveToFile(chemin, erreur);

#include "exchange/echangenational/TypesSTS.h"
#include "exchange/nationalxml/DbXMLReader.h" // TypeNoeud
#include "foundation/xml/DocumentXML.h"

#include <memory>
#include <vector>

namespace echange_national {

class TArticleImportExport;
class TAssociationCleBase;
class TImportExport;
class TListeAssociationsIDChampNomBalise;

namespace messages_writer_sts {
inline constexpr const char16_t* RS_TableNonChargee = u"Table non chargée";
inline constexpr const char16_t* RS_DocumentNonAffecte =
    u"Erreur à l'écriture du XML pour STS : FXMLDoc n'pas affecté.\r\nAppelez la fonction ImporterStructure pour "
    u"créer et remplir FXMLDoc.";
inline constexpr const char16_t* RS_ErreurEcriture = u"Erreur d'ecriture du fichier XML %s";
inline constexpr const char16_t* RS_Sauvegarde = u"Sauvegarde fichier XML dans %s";
inline constexpr const char16_t* RS_CreationStructure = u"Création de la structure XML";
inline constexpr const char16_t* RS_DebutConversion = u"Début traitement conversion vers XML";
} // namespace messages_writer_sts

class TCustomWriter {
public:
    TCustomWriter() = default;
    // Frees each child whose last parent this writer was.
    virtual ~TCustomWriter();
    TCustomWriter(const TCustomWriter&) = delete;
    TCustomWriter& operator=(const TCustomWriter&) = delete;

    virtual void Ecrire(const String& AChemin, ComPtr<IErreurStatut>& AErreur) = 0;

    std::vector<TCustomWriter*> FListeParent;
    std::vector<TCustomWriter*> FListeFils;
    TArticleImportExport* FArticleParent = nullptr;
};

class TXMLWriter : public TCustomWriter {
public:
    // AInfosBalise gives the name, node kind, record kind, constant text and must-have-children.
    TXMLWriter(TImportExport* AImportExport, TXMLWriter* AParent, const TAssociationCleBase& AInfosBalise);
    ~TXMLWriter() override;

    // Appends a child (nothing for null) and becomes one of its parents.
    void AjouterWriterFils(TXMLWriter* AXMLWriter);
    // Builds the document: ISO-8859-15, the root element this writer's name, the writer tree
    // made from the element table below this (root) writer, then the records written.
    void ImporterStructure(ComPtr<IErreurStatut>& AErreur);
    // The records of this writer's table and, recursively, its children's (a shared child once
    // per parent).
    int32_t NombreTotalArticlesAEcrire() const;
    void SaveToFile(const String& AChemin, ComPtr<IErreurStatut>& AErreur);
    void Ecrire(const String& AChemin, ComPtr<IErreurStatut>& AErreur) override { SaveToFile(AChemin, AErreur); }

    // The document built (empty before ImporterStructure).
    const TDocumentXML& Document() const { return FXMLDoc; }
    const String& NomBalise() const { return FNomBalise; }
    TypeNoeud TypeNoeudBalise() const { return FTypeNoeud; }

private:
    friend class TStructureExportSTSWeb;
    void EcrireNoeud(const TNoeudXML& ANoeud, TArticleImportExport* AArticleParent, ComPtr<IErreurStatut>& AErreur);
    void EcrireFils(const TNoeudXML& ANoeud, TArticleImportExport* AArticleParent, ComPtr<IErreurStatut>& AErreur);
    void EcrireArticles(const TNoeudXML& ANoeud, TArticleImportExport* AArticleParent,
                        ComPtr<IErreurStatut>& AErreur);
    void EcrireChamps(const TNoeudXML& ANoeud, TArticleImportExport* AArticle, ComPtr<IErreurStatut>& AErreur);

    TImportExport* FImportExport;
    String FNomBalise;
    TypeNoeud FTypeNoeud;
    TypeArticle FTypeArticle;
    String FValeurSiConstante;
    std::unique_ptr<TListeAssociationsIDChampNomBalise> FAssociationIDChampNomBalise;
    bool FDoitAvoirDesFils;
    TDocumentXML FXMLDoc;
};

// Builds the writer tree below a root writer from the controller's element table.
class TStructureExportSTSWeb {
public:
    enum TypeModeCreation { MC_DYNAMIQUE, MC_STATIQUE };
    explicit TStructureExportSTSWeb(TImportExport* AImportExport) : FImportExport(AImportExport) {}
    // MC_STATIQUE from the element table; MC_DYNAMIQUE builds nothing (the export does not use it).
    void CreerStructureWriter(TXMLWriter* AXMLWriterRoot, TypeModeCreation AModeCreation,
                              ComPtr<IErreurStatut>& AErreur);

private:
    TImportExport* FImportExport;
};

} // namespace echange_national
