#include "host/CarteIdentiteBrv.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/Formatter.h"
#include "foundation/text/FluxTexte.h"
#include "foundation/xml/DocumentXML.h"
#include "host/FormateurXml.h"

TLX_CLASS_IMPL(TCarteIdentiteBrv)

namespace {

constexpr const char16_t* cNomsComptesCarte[CCI_Nombre] = {
    u"NBMATIERES", u"NBPROFS", u"NBCLASSES", u"NBPARTIES", u"NBGROUPES", u"NBSALLES", u"NBSITES",
    u"NBELEVES", u"NBRESPONSABLES", u"NBPERSONNELS", u"NBCOURS", u"NBCONSEILS", u"NBRENCONTRES",
    u"NBABSENCESRESSOURCES", u"NBMEFS", u"NBSERVICEPREVISIONNELS", u"NBDEVOIRS", u"NBABSENCESELEVES",
    u"NBNOTES", u"NBAPPREC", u"NBDOCJOINT", u"NBANCIENELEVE", u"NBSANCTION", u"NBRETARD", u"NBSUIVI",
    u"NBPUNITION", u"NBCAHIERTEXTE"};

// What an element of a layout fills: a count, one of the dates or the name.
enum class TChampCarte : uint8_t { Compte, DateConstruction, DateEcriture, Nom };
struct TElementCarte {
    const char16_t* Nom;
    TChampCarte Champ;
    TypeCompteCarteIdentite Compte = CCI_Nombre;
};

constexpr TElementCarte cLayoutTlx16[] = {
    {u"NBMATIERES", TChampCarte::Compte, CCI_Matieres},
    {u"NBPROFS", TChampCarte::Compte, CCI_Profs},
    {u"NBCLASSES", TChampCarte::Compte, CCI_Classes},
    {u"NBPARTIES", TChampCarte::Compte, CCI_Parties},
    {u"NBGROUPES", TChampCarte::Compte, CCI_Groupes},
    {u"NBSALLES", TChampCarte::Compte, CCI_Salles},
    {u"NBSITES", TChampCarte::Compte, CCI_Sites},
    {u"NBELEVES", TChampCarte::Compte, CCI_Eleves},
    {u"NBRESPONSABLES", TChampCarte::Compte, CCI_Responsables},
    {u"NBPERSONNELS", TChampCarte::Compte, CCI_Personnels},
    {u"NBCOURS", TChampCarte::Compte, CCI_Cours},
    {u"NBCONSEILS", TChampCarte::Compte, CCI_Conseils},
    {u"NBRENCONTRES", TChampCarte::Compte, CCI_Rencontres},
    {u"NBABSENCES", TChampCarte::Compte, CCI_AbsencesRessources},
    {u"NBMEFS", TChampCarte::Compte, CCI_Mefs},
    {u"NBSERVICEPREISIONNELS", TChampCarte::Compte, CCI_ServicePrevisionnels}, // sic: that layout's name
    {u"DATEECRITURE", TChampCarte::DateEcriture},
    {u"NOMBASEORIGINAL", TChampCarte::Nom},
};

constexpr TElementCarte cLayoutVa12[] = {
    {u"NBDEVOIRS", TChampCarte::Compte, CCI_Devoirs},
    {u"NBABSENCES", TChampCarte::Compte, CCI_AbsencesEleves},
    {u"NBNOTES", TChampCarte::Compte, CCI_Notes},
    {u"NBAPPREC", TChampCarte::Compte, CCI_Apprec},
    {u"NBPROF", TChampCarte::Compte, CCI_Profs},
    {u"NBCLASSE", TChampCarte::Compte, CCI_Classes},
    {u"NBELEVE", TChampCarte::Compte, CCI_Eleves},
    {u"NBDOCJOINT", TChampCarte::Compte, CCI_DocJoint},
    {u"NBMATIERE", TChampCarte::Compte, CCI_Matieres},
    {u"NBGROUPE", TChampCarte::Compte, CCI_Groupes},
    {u"NBANCIENELEVE", TChampCarte::Compte, CCI_AncienEleve},
    {u"NBSANCTION", TChampCarte::Compte, CCI_Sanction},
    {u"NBRETARD", TChampCarte::Compte, CCI_Retard},
    {u"NBSUIVI", TChampCarte::Compte, CCI_Suivi},
    {u"NBPUNITION", TChampCarte::Compte, CCI_Punition},
    {u"NBCAHIERTEXTE", TChampCarte::Compte, CCI_CahierTexte},
    {u"DATECONSTRUCTION", TChampCarte::DateConstruction},
};

std::vector<TElementCarte> LayoutCourant() {
    std::vector<TElementCarte> l;
    for (uint8_t i = 0; i < CCI_Nombre; ++i)
        l.push_back({cNomsComptesCarte[i], TChampCarte::Compte, TypeCompteCarteIdentite(i)});
    l.push_back({u"DATECONSTRUCTION", TChampCarte::DateConstruction});
    l.push_back({u"DATEECRITURE", TChampCarte::DateEcriture});
    l.push_back({u"NOMBASEORIGINAL", TChampCarte::Nom});
    return l;
}

bool EstChiffreCarte(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Year-month-day with "-", then, past any characters that are no digits ("T", blanks), hours,
// minutes and seconds with ":"; a date alone is at midnight. 0 when it does not read.
TDateTime LireDateCarte(const String& ATexte) {
    int v[6] = {0, 0, 0, 0, 0, 0};
    size_t i = 0;
    auto nombre = [&](int& AValeur) {
        size_t debut = i;
        AValeur = 0;
        while (i < ATexte.size() && EstChiffreCarte(ATexte[i]) && i - debut < 9)
            AValeur = AValeur * 10 + (ATexte[i++] - u'0');
        return i > debut;
    };
    auto separateur = [&](char16_t s) { return i < ATexte.size() && ATexte[i] == s ? (++i, true) : false; };
    while (i < ATexte.size() && ATexte[i] == u' ') ++i;
    if (!nombre(v[0]) || !separateur(u'-') || !nombre(v[1]) || !separateur(u'-') || !nombre(v[2])) return 0;
    TDateTime date = 0;
    if (!TryEncodeDate(v[0], v[1], v[2], date)) return TDateTime(0);
    while (i < ATexte.size() && !EstChiffreCarte(ATexte[i])) ++i;
    if (i >= ATexte.size()) return date;
    if (!nombre(v[3]) || !separateur(u':') || !nombre(v[4])) return 0;
    if (separateur(u':') && !nombre(v[5])) return 0;
    TDateTime heure = 0;
    if (!TryEncodeTime(v[3], v[4], v[5], 0, heure)) return 0;
    return date + heure;
}

// The first text node of the element; empty when it has none.
String TexteElementCarte(const TNoeudXML& AElement) {
    for (const TNoeudXML& n : AElement.ChildNodes())
        if (n.NodeType() == ntTexte) return n.NodeValue();
    return String();
}

} // namespace

const char16_t* TCarteIdentiteBrv::NomElement(TypeCompteCarteIdentite ACompte) {
    return ACompte < CCI_Nombre ? cNomsComptesCarte[ACompte] : u"";
}

void TCarteIdentiteBrv::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    if (AFormat && AFormat->Est<TFSElements>())
        EcrireElements(AFormateur);
    else
        TObjetSerialisable::Serialiser(AFormateur, AFormat);
}

void TCarteIdentiteBrv::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    if (!AFormat || !AFormat->Est<TFSElements>()) TObjetSerialisable::Deserialiser(AFormateur, AFormat);
}

void TCarteIdentiteBrv::EcrireElements(IFormatter* AFormateur) {
    AFormateur->BeginWriteSection(u"CARTEIDENTITE");
    AFormateur->BeginWriteSection(u"VERSION");
    AFormateur->WriteString(cVersion);
    AFormateur->EndWriteSection();
    for (uint8_t i = 0; i < CCI_Nombre; ++i) {
        AFormateur->BeginWriteSection(cNomsComptesCarte[i]);
        AFormateur->WriteLongWord(Comptes[i]);
        AFormateur->EndWriteSection();
    }
    AFormateur->BeginWriteSection(u"DATECONSTRUCTION");
    AFormateur->WriteDateTime(DateConstruction);
    AFormateur->EndWriteSection();
    AFormateur->BeginWriteSection(u"DATEECRITURE");
    AFormateur->WriteDateTime(DateEcriture);
    AFormateur->EndWriteSection();
    AFormateur->BeginWriteSection(u"NOMBASEORIGINAL");
    AFormateur->WriteString(NomBaseOriginal);
    AFormateur->EndWriteSection();
    AFormateur->EndWriteSection();
}

String TCarteIdentiteBrv::Xml(TEncoding* AEncodageParDefaut) {
    TFluxMemoireTexte flux;
    {
        // Formatters are not reference-counted: held here, freed at the end of the block.
        TFormateurXml formateur(&flux);
        Serialiser(&formateur, &TFSElements::ClassInfo);
    }
    flux.SetPosition(0);
    String texte;
    flux.LireContenu(texte, AEncodageParDefaut);
    return texte;
}

void TCarteIdentiteBrv::LireXml(const String& ATexte) {
    if (ATexte.empty()) return;
    TDocumentXML document = TDocumentXML::Creer();
    try {
        if (!document.LoadXML(ATexte)) return; // SErreurLecture
        TNoeudXML racine;
        String version;
        if (TNoeudXML v = document.Node().SelectSingleNode(u"/CARTEIDENTITE/VERSION")) {
            racine = v.ParentNode();
            version = TexteElementCarte(v);
        } else if ((racine = document.Node().SelectSingleNode(u"/CARTEIDENTITETLX"))) {
            version = u"TLX16";
        } else if ((racine = document.Node().SelectSingleNode(u"/CARTEIDENTITE"))) {
            version = u"VA12";
        } else {
            return; // SNoeudRacineInvalide
        }
        std::vector<TElementCarte> layout;
        if (SameText(version, u"TLX16"))
            layout.assign(std::begin(cLayoutTlx16), std::end(cLayoutTlx16));
        else if (SameText(version, u"VA12"))
            layout.assign(std::begin(cLayoutVa12), std::end(cLayoutVa12));
        else
            layout = LayoutCourant();
        for (const TElementCarte& e : layout) {
            TNoeudXML noeud = racine.SelectSingleNode(e.Nom);
            const String texte = noeud ? TexteElementCarte(noeud) : String();
            switch (e.Champ) {
            case TChampCarte::Compte: {
                // Written unsigned: read as written, up to 4294967295. A negative count, which a
                // signed writer wrote for the same 32 bits, keeps them.
                int64_t n = 0;
                if (noeud && (!TryStrToInt64(texte, n) || n < INT32_MIN || n > int64_t(UINT32_MAX)))
                    return; // the reading stops at this item
                Comptes[e.Compte] = uint32_t(n);
                break;
            }
            case TChampCarte::DateConstruction:
                DateConstruction = noeud ? LireDateCarte(texte) : TDateTime(0);
                break;
            case TChampCarte::DateEcriture:
                DateEcriture = noeud ? LireDateCarte(texte) : TDateTime(0);
                break;
            case TChampCarte::Nom:
                NomBaseOriginal = texte;
                break;
            }
        }
    } catch (const Exception&) {
        // A card that cannot be read leaves what was read so far.
    }
}
