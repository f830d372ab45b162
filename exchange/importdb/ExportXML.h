#pragma once
// The diagnostic XML dump of the import kernel: bases, tables, indexes and fields write their
// structure under a node of a document. It shows the referential's classes, the schema of
// tables and indexes and the tables of each base; article values are not written.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Set.h"
#include "foundation/xml/DocumentXML.h"

#include <cstdint>

enum TypeGenreContenuExportXML : uint8_t { gceReferentiel, gceSchema, gceData };
TLX_ENUM(TypeGenreContenuExportXML, gceReferentiel, gceSchema, gceData)
using TypeSetGenreContenuExportXML = TSet<TypeGenreContenuExportXML>;

struct IXMLExportable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1B27371E-5703-4E17-93EA-891D3BC3D737}");
    // Writes the object under ANoeud for one kind of content; ANoeudCree is the element it
    // made (none when the kind writes nothing).
    virtual void SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                               TNoeudXML& ANoeudCree) = 0;
};

// A new child element of ANoeud.
TNoeudXML AjouterElementXML(const TNoeudXML& ANoeud, const String& ANom);
