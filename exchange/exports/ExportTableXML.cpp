#include "exchange/exports/ExportTableXML.h"

#include "exchange/exports/FluxImportExport.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/text/EntitesSgml.h"

#include <algorithm>

TLX_CLASS_IMPL(TInfoChampExport)
TLX_CLASS_IMPL(TExportTableXML)

namespace export_table_xml {

// A character XML cannot hold, even as a reference (a control other than tab and the line ends,
// half a surrogate pair, U+FFFE, U+FFFF), would leave the partner a file its parser refuses
// whole: a text pasted into a memo may carry a vertical tab or a form feed. Each is a blank.
String CaracteresXml(const String& ATexte) {
    String r = ATexte;
    for (size_t i = 0; i < r.size(); ++i) {
        const char16_t c = r[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < r.size() && r[i + 1] >= 0xDC00 && r[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE ||
            c == 0xFFFF)
            r[i] = u' ';
    }
    return r;
}

} // namespace export_table_xml

TInfoChampExport::TInfoChampExport(const String& ANom, const String& ADescription, TypeGenreChampExport AGenre,
                                   uint8_t ADecimales)
    : TObjetInterfacable(true), FNom(ANom), FDescription(ADescription), FDecimales(ADecimales), FGenre(AGenre) {}

void TInfoChampExport::SetValeur(double AValeur) { FValeur = TexteNombreExport(AValeur, FDecimales); }
void TInfoChampExport::SetValeur(const String& AValeur, bool) { FValeur = AValeur; }
void TInfoChampExport::SetValeur(bool AValeur) { FValeur = AValeur ? u"1" : u"0"; }

void TInfoChampExport::SetDate(TDateTime AValeur) {
    FValeur = AValeur.Valeur > 0 ? FormatDateTime(u"yyyymmdd", AValeur) : String();
}

void TInfoChampExport::SetDateHeure(TDateTime AValeur) {
    FValeur = AValeur.Valeur > 0 ? FormatDateTime(u"yyyymmddhhnnsszzz", AValeur) : String();
}

TExportTableXML::TExportTableXML(const String& ANomFichier)
    : TObjetInterfacable(true), FNomFichier(ANomFichier), FNomTable(ANomFichier) {
    const size_t point = FNomTable.rfind(u'.');
    if (point != String::npos) FNomTable.erase(point);
}

TExportTableXML::~TExportTableXML() = default;

String TExportTableXML::NomElement(const String& ANom) {
    String nom;
    nom.reserve(ANom.size());
    for (const char16_t c : ANom) {
        if (c == u'(' || c == u')') continue;
        // Markup characters ("<", "&", quotes, "/"...) would break the element: only name
        // characters are kept.
        const bool nomXml = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                            c == u'_' || c == u'-' || c == u'.';
        nom += c > 0x7F ? u'?' : nomXml ? c : u'_';
    }
    return nom;
}

TInfoChampExport* TExportTableXML::Ajouter(const String& ANom, const String& ADescription,
                                           TypeGenreChampExport AGenre, int32_t ADecimales) {
    FChamps.push_back(ComPtr<TInfoChampExport>(
        new TInfoChampExport(ANom, ADescription, AGenre, static_cast<uint8_t>(std::clamp(ADecimales, 0, 255)))));
    return FChamps.back().get();
}

void TExportTableXML::AjouterChampDate(const String& ANom, int32_t, ComPtr<IChampExportDate>& AChamp,
                                       const String& ADescription) {
    AChamp = static_cast<IChampExportDate*>(Ajouter(ANom, ADescription, GCE_Date, 0));
}

void TExportTableXML::AjouterChampBool(const String& ANom, int32_t, ComPtr<IChampExportBool>& AChamp,
                                       const String& ADescription) {
    AChamp = static_cast<IChampExportBool*>(Ajouter(ANom, ADescription, GCE_Bool, 0));
}

void TExportTableXML::AjouterChampChaine(const String& ANom, int32_t, ComPtr<IChampExportChaine>& AChamp,
                                         const String& ADescription) {
    AChamp = static_cast<IChampExportChaine*>(Ajouter(ANom, ADescription, GCE_Chaine, 0));
}

void TExportTableXML::AjouterChampNum(const String& ANom, int32_t, ComPtr<IChampExportNum>& AChamp,
                                      const String& ADescription, int32_t ADecimales) {
    AChamp = static_cast<IChampExportNum*>(Ajouter(ANom, ADescription, GCE_Num, ADecimales));
}

void TExportTableXML::EcrireLigne(const String& ALigne) {
    const TBytes octets = TEncoding::UTF8()->GetBytes(ALigne + u"\r\n");
    FFlux->WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void TExportTableXML::DebuterEcriture() {
    FNumero = 1;
    FFlux = std::make_unique<TMemoryStream>();
    const TBytes bom = TEncoding::UTF8()->GetPreamble();
    FFlux->WriteBuffer(bom.data(), static_cast<int32_t>(bom.size()));
    EcrireLigne(u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    String attribut = FNomTable;
    std::replace(attribut.begin(), attribut.end(), u' ', u'_');
    EcrireLigne(Format(u"<TABLE nom=\"%s\">", EncoderEntitesXml(attribut, true)));
}

void TExportTableXML::NouvelEnregistrement() {
    if (!FFlux) DebuterEcriture();
    // A record starts empty, as a dBase record starts blank: a value the tables leave unset for
    // this record (a pupil in no class at the export date, the group fields beyond the pupil's
    // groups) would otherwise repeat the previous record's, and put the pupil in another's class.
    for (const auto& c : FChamps) c->Effacer();
}

void TExportTableXML::EcrireEnregistrement() {
    if (!FFlux) DebuterEcriture();
    const String element = NomElement(FNomTable);
    String texte = Format(u"<%s numero=\"%d\">\r\n", element, FNumero);
    for (const auto& c : FChamps) {
        const String nom = NomElement(c->Nom());
        texte += c->Valeur().empty() ? Format(u"<%s/>\r\n", nom)
                                     : Format(u"<%s>%s</%s>\r\n", nom,
                                              EncoderEntitesXml(export_table_xml::CaracteresXml(c->Valeur()), false), nom);
    }
    texte += Format(u"</%s>", element);
    EcrireLigne(texte);
    ++FNumero;
}

String TExportTableXML::Description() const {
    String texte = LigneDescriptionExport(NomCourtTableExport(FNomFichier), u"Nom", u"Genre", u"Description");
    for (const auto& c : FChamps) {
        static constexpr const char16_t* noms[] = {u"Date", u"Boolean", u"", u"Chaîne de Caractère", u"Numérique"};
        texte += LigneDescriptionExport(String(), c->Nom(), noms[c->Genre()], c->Description());
    }
    return texte;
}

void TExportTableXML::Terminer(ComPtr<IFluxImportExport>& AFlux) {
    if (!FFlux) DebuterEcriture();
    EcrireLigne(u"</TABLE>");
    AFlux = ComPtr<IFluxImportExport>(new TFluxImportExport(FNomFichier, Description(), 0.0, true, FFlux.release()));
}

ComPtr<IExportTable> CreerExportTableXML(const String& ANomFichier) {
    return ComPtr<IExportTable>(new TExportTableXML(ANomFichier));
}
