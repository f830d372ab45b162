#pragma once
// A digital workspace's answer to the export of the school's people: an XML document pairing
// each person's own login in the base with the single-sign-on (CAS) identifier the workspace
// gave him, stored as his CAS login through his kind's service. The answer comes from outside:
// it is read bounded, without document type, entities or network. The whole answer is one
// transaction; each person's change is nested in it, so that a refused one is undone alone and
// the answer goes on. An unreadable answer changes nothing; nothing reaches the caller.

#include "declarations/messaging/ServiceGestionExportDonneesVersENT.h"
#include "foundation/xml/LectureXMLBornee.h"
#include "services/ServiceBrivel.h"

#include <functional>

class TRequetesAuthentifiant;

class TServiceGestionExportDonneesVersENT : public TServiceBrivel, public virtual IServiceGestionExportDonneesVersENT {
    TLX_CLASS(TServiceGestionExportDonneesVersENT, TServiceBrivel)
    TLX_INTERFACES(IServiceGestionExportDonneesVersENT)
public:
    // The namespace of the answer's elements.
    static constexpr const char16_t* EspaceDeNoms = u"https://www.veltrane.fr/xml/echangesidentifiantscas";
    // An answer lists the school's people, a few hundred kilobytes; its items lie at depth 3.
    static constexpr TLimitesLectureXML Limites{8u << 20, 16};

    TServiceGestionExportDonneesVersENT(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    void GererReponseRequetesENT(std::span<const uint8_t> AReponse) override;

private:
    // One kind of person: its group and item elements, the queries finding him by login and
    // the setter of his CAS login (number, login in its text form).
    struct TGenrePersonne {
        const char16_t* Groupe;
        const char16_t* Element;
        TRequetesAuthentifiant* Requetes;
        std::function<void(uint32_t, const String&)> ModifierLoginCAS;
    };
    std::vector<TGenrePersonne> GenresPersonnes() const;
    void TraiterGroupe(const TNoeudXML& ARacine, const TGenrePersonne& AGenre);
    // The element children of ANoeud of that local name in the answer's namespace.
    static String Selection(const char16_t* ANomLocal);
};
