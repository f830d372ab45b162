#include "services/people/ServiceGestionExportDonneesVersENT.h"

#include "declarations/internships/ServicesStages.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/crypto/LoginChiffre.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"

#include <string>

TLX_CLASS_IMPL(TServiceGestionExportDonneesVersENT)

TServiceGestionExportDonneesVersENT::TServiceGestionExportDonneesVersENT(TListeProxiesServicesInvocables* AListe,
                                                                         TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase) {}

void TServiceGestionExportDonneesVersENT::DeclarerProxies() {
    EnregistrerService(IServiceGestionExportDonneesVersENT::Declaration(), 10);
}

String TServiceGestionExportDonneesVersENT::Selection(const char16_t* ANomLocal) {
    return u"*[local-name()='" + String(ANomLocal) + u"' and namespace-uri()='" + String(EspaceDeNoms) + u"']";
}

std::vector<TServiceGestionExportDonneesVersENT::TGenrePersonne>
TServiceGestionExportDonneesVersENT::GenresPersonnes() const {
    IListeServicesInvocables* liste = GetListeProxiesServices();
    TBaseXiBrv* b = Base();
    // Each setter reaches its service only when a person of its kind is met: a kind whose service
    // is not in the server refuses that person alone.
    return {
        {u"Enseignants", u"Enseignant", b->RequetesAuthentifiantProfesseur(),
         [liste](uint32_t n, const String& l) {
             ComPtr<IServiceProfesseur> s;
             GetServiceProfesseur(liste, s);
             s->ModifierLoginCAS(n, l);
         }},
        {u"Eleves", u"Eleve", b->RequetesAuthentifiantEleve(),
         [liste](uint32_t n, const String& l) {
             ComPtr<IServiceEleve> s;
             GetServiceEleve(liste, s);
             s->ModifierLoginCAS(n, l);
         }},
        {u"Responsables", u"Responsable", b->RequetesAuthentifiantResponsable(),
         [liste](uint32_t n, const String& l) {
             ComPtr<IServiceResponsable> s;
             GetServiceResponsable(liste, s);
             s->ModifierLoginCAS(n, l);
         }},
        {u"MaitresStage", u"MaitreStage", b->RequetesAuthentifiantMaitreDeStage(),
         [liste](uint32_t n, const String& l) {
             ComPtr<IServiceMaitreDeStage> s;
             GetServiceMaitreDeStage(liste, s);
             s->ModifierLoginCAS(n, l);
         }},
        {u"InspecteursPedagogiques", u"InspecteurPedagogique", b->RequetesAuthentifiantInspecteur(),
         [liste](uint32_t n, const String& l) {
             ComPtr<IServiceInspecteurPedagogique> s;
             GetServiceInspecteurPedagogique(liste, s);
             s->ModifierLoginCAS(n, l);
         }},
        {u"Personnels", u"Personnel", b->RequetesAuthentifiantPersonnel(),
         [liste](uint32_t n, const String& l) {
             ComPtr<IServicePersonnel> s;
             GetServicePersonnel(liste, s);
             s->ModifierLoginCAS(n, l);
         }},
    };
}

void TServiceGestionExportDonneesVersENT::GererReponseRequetesENT(std::span<const uint8_t> AReponse) {
    const TDocumentXML document = TLectureXMLBornee::Charger(
        std::string(reinterpret_cast<const char*>(AReponse.data()), AReponse.size()), Limites);
    if (!document || !document.DocumentElement()) return;
    const TNoeudXML racine = document.DocumentElement();
    EnTransaction([&] {
        for (const TGenrePersonne& genre : GenresPersonnes()) {
            try {
                TraiterGroupe(racine, genre);
            } catch (const Exception&) {
                // What the answer stored so far stays.
                return;
            }
        }
    });
}

void TServiceGestionExportDonneesVersENT::TraiterGroupe(const TNoeudXML& ARacine, const TGenrePersonne& AGenre) {
    const TNoeudXML groupe = ARacine.SelectSingleNode(Selection(AGenre.Groupe));
    if (!groupe || !AGenre.Requetes) return;
    for (const TNoeudXML& element : groupe.SelectNodes(Selection(AGenre.Element))) {
        String loginBase, identifiantCAS;
        // An empty login designates nobody: it is no pairing either.
        if (!element.LireAttribut(u"IdVarenta", loginBase) || !element.LireAttribut(u"IdCas", identifiantCAS) ||
            loginBase.empty() || identifiantCAS.empty())
            continue;
        try {
            TypeLoginChiffre login;
            login.DeChaine(loginBase);
            const uint32_t personne = AGenre.Requetes->PersonneDuLoginPropre(login);
            if (personne == 0) continue;
            TypeLoginChiffre cas;
            cas.DeChaine(identifiantCAS);
            EnTransaction([&] { AGenre.ModifierLoginCAS(personne, cas.EnChaineHexa()); });
        } catch (const Exception&) {
            // A refused person is undone alone; the next one is taken.
        }
    }
}
