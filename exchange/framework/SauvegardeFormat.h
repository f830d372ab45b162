#pragma once
// Saved import and export formats: the settings of a source or target and, per table, the
// fields chosen or the column correspondence, in an XML file whose root is "EXPORT" or
// "IMPORT" and whose content is a property tree (foundation/xml/SauvegardeurXML.h):
//
//   GENERAL      TYPECIBLE, AVECENTETE, SEPARATEUR, ENCODAGE (export);
//                AVECENTETE, LIGNESENTETE, SEPARATEUR, TOUTVOIR, MASQUERIGNORE (import)
//   <table>      DernierFichier (the last file's name: data, never opened here); per field path
//                its position and "Exporter_" + path (export), or the source columns under
//                "Colonnes", each "_i" holding the column's header and its field's name (import;
//                earlier formats: one string per column named after its header, still read)
//
// A format file is outside input: it is read only up to TailleMaximale bytes, never with a DTD
// (a document declaring one is refused; the XML layer fetches no entity and nothing from the
// network), its tree at most 32 levels deep; unknown column and field names are ignored. A
// file that cannot be loaded leaves the tree as it was; its message is shown unless the read
// is the silent one of start-up.

#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/String.h"

#include <memory>

class TCorrespondanceImport;
class TViewExportBase;
class TViewExportCible;
class TViewImportBase;
class TViewImportSimulation;

namespace format_messages {
inline constexpr const char16_t* RS_FormatTropGrand = u"Le fichier de format %s dépasse la taille autorisée.";
inline constexpr const char16_t* RS_FormatAvecDTD = u"Le fichier de format %s déclare une DTD, ce qui n'est pas admis.";
inline constexpr const char16_t* RS_PasUnFormatImport = u"Le fichier %s n'est pas un format d'import.";
inline constexpr const char16_t* RS_PasUnFormatExport = u"Le fichier %s n'est pas un format d'export.";
} // namespace format_messages

class TImportExportSauvegardeFormat : public TObject {
    TLX_CLASS(TImportExportSauvegardeFormat, TObject)
public:
    static inline int64_t TailleMaximale = 4 * 1024 * 1024;

    TImportExportSauvegardeFormat();
    ~TImportExportSauvegardeFormat() override;

    // The readers: True when the file was read. One that cannot be, or holds another kind of format,
    // leaves the tree as it was; the user's choice is told and leaves the views as they were. The
    // default format read at the start (AInitialisation) is not told here: an export's views then
    // read their defaults, an import's stay as they were, and ErreurLecture says why for the
    // window to tell. The writers: True when the file was written, else the error told.
    bool LireLesParametresDExport(const String& AFileName, TViewExportBase* AViewBase, TViewExportCible* AViewCible,
                                  bool AInitialisation);
    bool EcrireLesParametresDExport(const String& AFile, TViewExportBase* AViewBase, TViewExportCible* AViewCible);
    bool LireLesParametresDImport(const String& AFileName, TViewImportBase* AViewBase,
                                  TViewImportSimulation* AViewSource, TCorrespondanceImport* ACorresp,
                                  bool AInitialisation);
    void LireLaCorrespondance(TViewImportBase* AViewBase, TViewImportSimulation* AViewSource,
                              TCorrespondanceImport* ACorresp);
    void LireLaCorrespondance(TViewImportBase* AViewBase, TCorrespondanceImport* ACorresp);
    bool EcrireLesParametresDImport(const String& AFile, TViewImportBase* AViewBase, TCorrespondanceImport* ACorresp,
                                    TViewImportSimulation* AViewSource);

    TProprietes* Proprietes() const { return FProprietes.get(); }
    // Why the last import format could not be read; empty when it was.
    const String& ErreurLecture() const { return FErreurLecture; }

private:
    // Reads the file into the tree when its root is ARacine; the error's text otherwise (AAutreRacine
    // for a file of another root).
    String Charger(const String& AFileName, const char16_t* ARacine, const char16_t* AAutreRacine);
    // "GENERAL", emptied or created.
    TProprietes* General(bool AVider);
    bool Ecrire(const String& AFile, const char16_t* ARacine);

    std::unique_ptr<TProprietes> FProprietes;
    String FErreurLecture;
};
