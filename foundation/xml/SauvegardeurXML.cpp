#include "foundation/xml/SauvegardeurXML.h"

#include "foundation/crypto/Hexa.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/SautsDeLigne.h"

#include <charconv>
#include <iterator>

TLX_CLASS_IMPL(EExceptionSauvegardeurXML)
TLX_CLASS_IMPL(TSauvegardeurXML)

using TypeValeurProp = TProprietes::TypeValeurProp;

namespace {

// The tags of the kinds, in the kinds' order.
constexpr const char16_t* cTags[] = {u"Integer", u"Cardinal",   u"Int64", u"Extended", u"String",
                                     u"Boolean", u"Proprietes", u"Set",   u"Blob",     u"TDateTime"};
static_assert(std::size(cTags) == TProprietes::tvTDateTime + 1);

constexpr const char16_t* cNom = u"nom";
constexpr const char16_t* cVal = u"val";

String ReelEnTexte(long double AValeur) {
    // The general format has no thousands separator: its only separator is the decimal one.
    String r = FloatToStr(double(AValeur));
    const char16_t separateur = FormatSettings().DecimalSeparator;
    for (char16_t& c : r)
        if (c == separateur) c = u'.';
    return r;
}

long double TexteEnReel(const String& ATexte) {
    std::string ascii;
    for (char16_t c : Trim(ATexte)) ascii += c < 128 ? char(c) : '?';
    const char* debut = ascii.c_str();
    const char* fin = debut + ascii.size();
    if (debut != fin && *debut == '+') ++debut;
    long double r = 0;
    const auto resultat = std::from_chars(debut, fin, r);
    if (ascii.empty() || resultat.ec != std::errc() || resultat.ptr != fin)
        throw EConvertError(Format(u"'%s' n'est pas une valeur en virgule flottante correcte", ATexte));
    return r;
}

int64_t TexteEnInt64(const String& ATexte) {
    int64_t r;
    if (!TryStrToInt64(ATexte, r)) throw EConvertError(Format(rtl_messages::SInvalidInteger, ATexte));
    return r;
}

// A number (non-zero is true), or True or False in any letter case.
bool TexteEnBooleen(const String& ATexte) {
    int64_t entier;
    if (TryStrToInt64(ATexte, entier)) return entier != 0;
    if (SameText(Trim(ATexte), u"True")) return true;
    if (SameText(Trim(ATexte), u"False")) return false;
    try {
        return TexteEnReel(ATexte) != 0;
    } catch (const EConvertError&) {
        throw EConvertError(Format(u"'%s' n'est pas une valeur booléenne correcte", ATexte));
    }
}

int ValeurHexa(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// Fills at most ANombre bytes from the hexadecimal pairs of the text, up to the first
// character that is no hexadecimal digit.
void LireHexa(const String& ATexte, uint8_t* AOctets, size_t ANombre) {
    for (size_t i = 0; i < ANombre && 2 * i + 1 < ATexte.size(); ++i) {
        const int fort = ValeurHexa(ATexte[2 * i]), faible = ValeurHexa(ATexte[2 * i + 1]);
        if (fort < 0 || faible < 0) return;
        AOctets[i] = uint8_t(fort << 4 | faible);
    }
}

bool EstBlanc(const String& ATexte) {
    for (char16_t c : ATexte)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
    return true;
}

void EcrireArbre(const TProprietes& AProps, TNoeudXML ANoeud) {
    TDocumentXML doc = ANoeud.OwnerDocument();
    for (int32_t i = 0; i < AProps.NbProprietes(); ++i) {
        String nom;
        TypeValeurProp v;
        AProps.GetPropNumero(i, nom, v);
        TNoeudXML element = ANoeud.AppendChild(doc.CreateElement(cTags[v.TypeProp()]));
        String val;
        switch (v.TypeProp()) {
        case TProprietes::tvInteger:
            val = IntToStr(v.AsInteger());
            break;
        case TProprietes::tvCardinal:
            val = UIntToStr(v.AsCardinal());
            break;
        case TProprietes::tvInt64:
            val = IntToStr(v.AsInt64());
            break;
        case TProprietes::tvExtended:
            val = ReelEnTexte(v.AsExtended());
            break;
        case TProprietes::tvTDateTime:
            val = ReelEnTexte(v.AsDateTime().Valeur);
            break;
        case TProprietes::tvBoolean:
            val = v.AsBoolean() ? u"-1" : u"0";
            break;
        case TProprietes::tvString:
            // Blank text would be dropped as indentation when the file is read back.
            if (v.AsString().empty()) break;
            if (EstBlanc(v.AsString()))
                element.AppendChild(doc.CreateCDATASection(v.AsString()));
            else
                element.SetText(v.AsString());
            break;
        case TProprietes::tvSet:
            element.SetText(OctetsEnHexa(v.AsSet().Data(), TProprietes::TypeByteSet::Size));
            break;
        case TProprietes::tvBlob:
            element.SetText(OctetsEnHexa(v.AsBlob().data(), v.AsBlob().size()));
            break;
        case TProprietes::tvProprietes:
            EcrireArbre(*v.AsProprietes(), element);
            break;
        }
        element.SetAttribute(cNom, nom);
        if (!val.empty()) element.SetAttribute(cVal, val);
    }
}

void LireArbre(TProprietes& AProps, const TNoeudXML& ANoeud);

std::unique_ptr<TProprietes::TValeurProp> LireValeur(const TNoeudXML& AElement, const String& ATag) {
    using TValeurProp = TProprietes::TValeurProp;
    const String val = AElement.GetAttribute(cVal);
    if (ATag == cTags[TProprietes::tvInteger]) return std::make_unique<TValeurProp>(StrToInt(val));
    if (ATag == cTags[TProprietes::tvCardinal])
        return std::make_unique<TValeurProp>(uint32_t(TexteEnInt64(val)));
    if (ATag == cTags[TProprietes::tvInt64]) return std::make_unique<TValeurProp>(TexteEnInt64(val));
    if (ATag == cTags[TProprietes::tvExtended]) return std::make_unique<TValeurProp>(TexteEnReel(val));
    if (ATag == cTags[TProprietes::tvTDateTime])
        return std::make_unique<TValeurProp>(TDateTime(double(TexteEnReel(val))));
    if (ATag == cTags[TProprietes::tvBoolean]) return std::make_unique<TValeurProp>(TexteEnBooleen(val));
    if (ATag == cTags[TProprietes::tvString])
        return std::make_unique<TValeurProp>(AjusterSautsDeLigne(AElement.Text(), SDL_CRLF));
    if (ATag == cTags[TProprietes::tvSet]) {
        TProprietes::TypeByteSet s;
        LireHexa(AElement.Text(), s.Data(), TProprietes::TypeByteSet::Size);
        return std::make_unique<TValeurProp>(s);
    }
    if (ATag == cTags[TProprietes::tvBlob]) {
        const String texte = AElement.Text();
        TBytes octets(texte.size() / 2);
        LireHexa(texte, octets.data(), octets.size());
        return std::make_unique<TValeurProp>(TypeValeurProp::Blob(std::move(octets)));
    }
    if (ATag == cTags[TProprietes::tvProprietes]) {
        auto sousArbre = std::make_unique<TProprietes>();
        LireArbre(*sousArbre, AElement);
        return std::make_unique<TValeurProp>(TypeValeurProp(sousArbre.release()));
    }
    throw EExceptionSauvegardeurXML(Format(sauvegardeur_xml_messages::RS_TagInconnu, AElement.NodeName()));
}

void LireArbre(TProprietes& AProps, const TNoeudXML& ANoeud) {
    for (TNoeudXML enfant = ANoeud.FirstChild(); enfant; enfant = enfant.NextSibling()) {
        // Indentation between elements is no entry, nor a comment or a processing instruction
        // that a person wrote in the file.
        const TTypeNoeudXML type = enfant.NodeType();
        if (type == ntCommentaire || type == ntInstruction || (type == ntTexte && EstBlanc(enfant.NodeValue())))
            continue;
        // Any other node that is no element is named by its kind ("#text", "#cdata-section").
        if (type != ntElement)
            throw EExceptionSauvegardeurXML(Format(sauvegardeur_xml_messages::RS_TagInconnu, enfant.NodeName()));
        AProps.SetValeur(enfant.GetAttribute(cNom), LireValeur(enfant, enfant.LocalName()), false);
    }
}

} // namespace

int32_t TSauvegardeurXML::Lire(TProprietes& AProps) {
    AProps.Vider();
    LireArbre(AProps, FNoeud);
    return 0;
}

void TSauvegardeurXML::Ecrire(const TProprietes& AProps) {
    EcrireArbre(AProps, FNoeud);
}

int32_t TSauvegardeurXML::LireXML(TProprietes& AProps, const TNoeudXML& ANoeud) {
    return TSauvegardeurXML(ANoeud).Lire(AProps);
}

void TSauvegardeurXML::EcrireXML(const TProprietes& AProps, const TNoeudXML& ANoeud) {
    TSauvegardeurXML(ANoeud).Ecrire(AProps);
}

int32_t TSauvegardeurXML::MettreAJourXML(TProprietes& APropsRef, const TNoeudXML& ANoeud,
                                         TProprietes* APropsInconnue) {
    return TSauvegardeurXML(ANoeud).MettreAJour(APropsRef, APropsInconnue);
}
