#include "host/FormateurXml.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"

#include <string>

TLX_CLASS_IMPL(TFormateurXml)

using namespace formateur_xml_messages;

TFormateurXml::TFormateurXml(TStream* AStream)
    : TCustomFormateurTexte(TEncoding::UTF8(), false, AStream, true,
                            u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>") {}

String TFormateurXml::Echapper(const String& ATexte) {
    String r;
    r.reserve(ATexte.size());
    for (char16_t c : ATexte) {
        switch (c) {
        case u'&':
            r += u"&amp;";
            break;
        case u'<':
            r += u"&lt;";
            break;
        case u'>':
            r += u"&gt;";
            break;
        // A CR written as it is would read back as LF.
        case u'\r':
            r += u"&#13;";
            break;
        default:
            if (CaractereHorsXML(c))
                AjouterCaractereHorsXML(r, c);
            else
                r += c;
        }
    }
    return r;
}

int32_t TFormateurXml::WriteString(const String& AValue) {
    return EcrireTexte(Echapper(AValue));
}

int32_t TFormateurXml::BeginWriteSection(const String& AName) {
    int32_t n = EcrireTexte(u"<" + AName + u">");
    FElementsOuverts.push_back(AName);
    return n;
}

int32_t TFormateurXml::EndWriteSection() {
    if (FElementsOuverts.empty()) throw Exception(SBalisesDiscordantes);
    String nom = std::move(FElementsOuverts.back());
    FElementsOuverts.pop_back();
    return EcrireTexte(u"</" + nom + u">");
}

void TFormateurXml::Charger() {
    if (FCharge || FStream->Position() != 0) return;
    std::string octets(size_t(FStream->Size()), '\0');
    FStream->ReadBuffer(octets.data(), int32_t(octets.size()));
    if (octets.rfind("\xEF\xBB\xBF", 0) == 0) octets.erase(0, 3);
    FDocument = TDocumentXML::Creer();
    if (!FDocument.LoadOctets(octets)) throw Exception(SXmlMalForme);
    FNoeuds = FDocument.Node().SelectNodes(u"//*|//text()");
    FCurseur = 0;
    FCharge = true;
}

int32_t TFormateurXml::LireTexte(String& AText) {
    Charger();
    AText.clear();
    if (FCurseur >= FNoeuds.size() || FNoeuds[FCurseur].NodeType() != ntTexte) return 0;
    AText = FNoeuds[FCurseur++].NodeValue();
    return int32_t(AText.size());
}

int32_t TFormateurXml::BeginReadSection(const String& AName) {
    Charger();
    if (FCurseur >= FNoeuds.size() || FNoeuds[FCurseur].NodeType() != ntElement ||
        FNoeuds[FCurseur].NodeName() != AName)
        throw Exception(STypeNoeudInattendu);
    ++FCurseur;
    return 0;
}
