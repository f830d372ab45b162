#pragma once
// The identity card of a base: how much data it held, when it was first built, when this copy
// was written and the name of the base it comes from. Every base file, backup and archive
// carries it as a short XML text (TFormateurXml, elements only), so that backups can be listed
// with their contents and matched to their base without loading them:
//
//     <?xml version="1.0" encoding="UTF-8"?><CARTEIDENTITE><VERSION>BRIVEL20</VERSION>
//     <NBMATIERES>12</NBMATIERES> ... the 27 counts ... <DATECONSTRUCTION>2012-03-04T10:11:12
//     </DATECONSTRUCTION><DATEECRITURE>...</DATEECRITURE><NOMBASEORIGINAL>Lycee</NOMBASEORIGINAL>
//     </CARTEIDENTITE>
//
// (one line, no blank). Older cards are read too: a root "CARTEIDENTITETLX" (layout "TLX16") and
// a root "CARTEIDENTITE" without VERSION (layout "VA12"), each with its own element names.

#include "foundation/serialisation/ObjetSerialisable.h"

#include <array>
#include <cstdint>

class TEncoding;

// The 27 counts, in the order of the text.
enum TypeCompteCarteIdentite : uint8_t {
    CCI_Matieres, CCI_Profs, CCI_Classes, CCI_Parties, CCI_Groupes, CCI_Salles, CCI_Sites, CCI_Eleves,
    CCI_Responsables, CCI_Personnels, CCI_Cours, CCI_Conseils, CCI_Rencontres, CCI_AbsencesRessources,
    CCI_Mefs, CCI_ServicePrevisionnels, CCI_Devoirs, CCI_AbsencesEleves, CCI_Notes, CCI_Apprec,
    CCI_DocJoint, CCI_AncienEleve, CCI_Sanction, CCI_Retard, CCI_Suivi, CCI_Punition, CCI_CahierTexte,
    CCI_Nombre
};

class TCarteIdentiteBrv : public TObjetSerialisable, public virtual IFSElements {
    TLX_CLASS(TCarteIdentiteBrv, TObjetSerialisable)
    TLX_INTERFACES(IFSElements)
public:
    static constexpr const char16_t* cVersion = u"BRIVEL20";

    TCarteIdentiteBrv() : TObjetSerialisable(true) {}

    // In the elements-only mode, the card's elements (EcrireElements); nothing is ever read
    // through a formatter: a card is read from its text by LireXml.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void EcrireElements(IFormatter* AFormateur);

    // The card as text, written through TFormateurXml in the elements-only mode (the byte
    // order mark dropped; AEncodageParDefaut serves only a text without one).
    String Xml(TEncoding* AEncodageParDefaut);
    // Fills the card from a text of any layout; never raises. What was read before a fault
    // (malformed text, unknown root, a count that is no integer) stays, the rest is unchanged.
    void LireXml(const String& ATexte);

    static const char16_t* NomElement(TypeCompteCarteIdentite ACompte);

    std::array<uint32_t, CCI_Nombre> Comptes{};
    TDateTime DateConstruction = 0;
    TDateTime DateEcriture = 0;
    String NomBaseOriginal;
};

namespace carte_identite_messages {
inline constexpr const char16_t* SErreurLecture = u"Erreur Lecture Carte identite XML";
inline constexpr const char16_t* SNoeudRacineInvalide = u"Noeud racine invalide";
} // namespace carte_identite_messages
