#pragma once
// The XML store of property trees, the file format of option sets, printing and export
// settings and saved import formats. Each entry is one child element of the store's
// element, named after its kind, with its name in "nom":
//
//   <Integer nom="a" val="12"/>                       Integer Cardinal Int64 Extended
//   <Proprietes nom="b"><String nom="c">x y</String></Proprietes>   Boolean ("-1"/"0") TDateTime
//   <Set nom="s">0A00...00</Set>                      the 32 bytes in upper-case hexadecimal
//   <Blob nom="d">C3A9</Blob>                         the bytes in hexadecimal
//
// Reals (Extended, TDateTime) are written with 15 significant digits and "." as decimal
// separator, in scientific notation ("1.5E-10") where the general format needs it. A text
// made only of blanks is written as a CDATA section, which reading keeps; line breaks of
// texts read back as CR LF.

#include "foundation/properties/Sauvegardeur.h"
#include "foundation/xml/DocumentXML.h"

TLX_DECLARE_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur)

namespace sauvegardeur_xml_messages {
inline constexpr const char16_t* RS_TagInconnu = u"Tag de type inconnu : %s";
} // namespace sauvegardeur_xml_messages

class TSauvegardeurXML : public TSauvegardeur {
    TLX_CLASS(TSauvegardeurXML, TSauvegardeur)
public:
    // A store on an element; the store keeps the node.
    explicit TSauvegardeurXML(const TNoeudXML& ANoeud) : FNoeud(ANoeud) {}

    // Empties the tree and reads every child of the element into it; answers 0. Comments and
    // processing instructions are passed over wherever they stand. An element of another name
    // than the ten tags, or text that is no blank, raises EExceptionSauvegardeurXML naming it,
    // a value that does not parse EConvertError, a name met twice EListError: the tree keeps
    // what was read.
    int32_t Lire(TProprietes& AProps) override;
    // Appends one element per entry, in entry order; the element's children stay.
    void Ecrire(const TProprietes& AProps) override;
    void Rewind() override {}

    static int32_t LireXML(TProprietes& AProps, const TNoeudXML& ANoeud);
    static void EcrireXML(const TProprietes& AProps, const TNoeudXML& ANoeud);
    static int32_t MettreAJourXML(TProprietes& APropsRef, const TNoeudXML& ANoeud,
                                  TProprietes* APropsInconnue);

private:
    TNoeudXML FNoeud;
};
