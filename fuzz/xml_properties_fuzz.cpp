// The XML store of property trees (option sets, printing and export settings, saved import
// formats): the input as a file loaded by the document model, its document element read into
// a tree, and the same element merged into a tree of reference. What is read is enumerated and
// written back.

#include "foundation/properties/Proprietes.h"
#include "foundation/xml/SauvegardeurXML.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"

namespace {

void Utiliser(const TProprietes& AProps) {
    TProprietes::TEnumerateurProprietes e(AProps);
    while (e.MoveNext()) e.GetCurrent();
    const TDocumentXML sortie = TDocumentXML::Creer();
    sortie.SetDocumentElement(sortie.CreateElement(u"Options"));
    TSauvegardeurXML::EcrireXML(AProps, sortie.DocumentElement());
}

void Reference(TProprietes& AProps) {
    AProps.Ajouter(u"NotreBool", true);
    AProps.Ajouter(u"NotreInt", int32_t(3));
    AProps.Ajouter(u"MesOptions.MaChaine", u"Yep");
    AProps.Ajouter(u"MesOptions.UnCardinal", uint32_t(1500));
    AProps.Ajouter(u"MesOptions.UnInt64", int64_t(99999999999));
    AProps.Ajouter(u"MesOptions.UnExtended", 3.25L);
    AProps.Ajouter(u"MesOptions.Semaines", TProprietes::TypeByteSet{1, 2, 52});
    AProps.Ajouter(u"TesOptions.UneDate", TDateTime(37200.5));
    AProps.AjouterBlob(u"TesOptions.Octets", "\x01\xE9", 2);
    AProps.AjouterStrings(u"TesOptions.Noms", {u"a", u"b"});
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(xml_properties)(const uint8_t* AData, size_t ATaille) {
    const auto chemin = DossierFuzz() / "proprietes.xml";
    EcrireFichier(chemin, AData, ATaille);
    try {
        const TDocumentXML document = TDocumentXML::Creer();
        if (!document.Load(FromUtf8(chemin.string()))) return 0;
        TProprietes lues;
        try {
            TSauvegardeurXML::LireXML(lues, document.DocumentElement());
        } catch (const Exception&) {
        }
        Utiliser(lues);
        TProprietes reference, inconnues;
        Reference(reference);
        TSauvegardeurXML::MettreAJourXML(reference, document.DocumentElement(), &inconnues);
        Utiliser(reference);
        Utiliser(inconnues);
    } catch (const Exception&) {
    }
    return 0;
}

// A tree of every kind of entry, written by the store.
void TLX_FUZZ_GRAINES(xml_properties)(std::vector<TGraine>& AGraines) {
    TProprietes props;
    Reference(props);
    props.Ajouter(u"Vide", u"   ");
    props.Ajouter(u"Lignes", u"a\r\nb\nc");
    props.Ajouter(u"Petit", 1.5E-10L);
    const TDocumentXML document = TDocumentXML::Creer();
    document.SetDeclaration(u"1.0", u"UTF-8");
    document.SetIndentationAuto(true);
    document.SetDocumentElement(document.CreateElement(u"Options"));
    TSauvegardeurXML::EcrireXML(props, document.DocumentElement());
    const std::string octets = document.XmlOctets();
    AGraines.push_back({"proprietes", TBytes(octets.begin(), octets.end())});
    // A person's notes in the file: comments and processing instructions among the entries.
    const std::string notes = "<?xml version=\"1.0\"?><!-- a --><Options><?note?><Integer nom=\"a\" val=\"1\">"
                              "<!-- b --></Integer><Proprietes nom=\"p\"><!-- c --><String nom=\"s\">x<!-- d -->y"
                              "</String></Proprietes><!-- e --></Options>";
    AGraines.push_back({"notes", TBytes(notes.begin(), notes.end())});
}
