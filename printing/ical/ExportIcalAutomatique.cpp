#include "printing/ical/ExportIcalAutomatique.h"

#include "data/settings/FluxSerialisable.h"
#include "exchange/exports/ExportationVarenta.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/properties/Proprietes.h"
#include "foundation/xml/DocumentXML.h"
#include "foundation/xml/SauvegardeurXML.h"
#include "foundation/xml/UtilitaireXML.h"
#include "printing/commun/OptionsCibleICALBrv.h"
#include "printing/ical/ExportIcalEmploi.h"
#include "data/xi/BaseXi.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "transport/invocation/Interlocuteurs.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The interlocutor whose list holds the server's own services.
constexpr int32_t cInterlocuteurServeurICal = 1;

template <class T, class F>
void AjouterParNomICal(TypeListeRessourceImp& AListe, TIndexComparaison<T>* AIndex, TypeGenreRessourceImp AGenre,
                       F&& AGarder) {
    for (TParcoursIndex<T> p = AIndex->GetEnumerator(); p.Suivant();)
        if (AGarder(p.Numero())) AListe.push_back({p.Numero(), AGenre});
}

// Whether the folder, its links followed as far as it exists, lies out of the exports root.
bool DossierMeneHorsRacine(const String& ARepertoire) {
    std::error_code e;
    const fs::path racine = fs::canonical(fs::path(ToUtf8(TExportationVarenta::RacineExports)), e);
    if (e) return true;
    const fs::path dossier = fs::weakly_canonical(fs::path(ToUtf8(ARepertoire)), e);
    if (e) return true;
    const auto [fin, _] = std::mismatch(racine.begin(), racine.end(), dossier.begin(), dossier.end());
    return fin != racine.end();
}

} // namespace

String CleExportAutoICal(TypeExportICal AGenre) {
    switch (AGenre) {
    case teiCal_Prof: return u"ExportAutoIcalProfesseur";
    case teiCal_Classe: return u"ExportAutoIcalClasse";
    case teiCal_Groupe: return u"ExportAutoIcalGroupe";
    case teiCal_Eleve: return u"ExportAutoIcalEleve";
    case teiCal_Salle: return u"ExportAutoIcalSalle";
    default: return {};
    }
}

TypeListeRessourceImp RessourcesExportAutoICal(TBaseXiBrv& ABase, TypeExportICal AGenre, bool AAvecComposantes) {
    TypeListeRessourceImp liste;
    switch (AGenre) {
    case teiCal_Prof:
        for (uint32_t n : ABase.XiProfesseur()->NumerosProfesseursNonReserves()) liste.push_back({n, ProfesseurImp});
        break;
    case teiCal_Classe:
        for (uint32_t classe : ABase.XiClasse()->NumerosClassesVisibles()) {
            liste.push_back({classe, ClasseImp});
            if (!AAvecComposantes) continue;
            TXiPartieDeClasse* parties = ABase.XiPartieDeClasse();
            for (uint32_t partie : parties->NumerosPartiesDeLaClasse(classe))
                if (partie != parties->NumeroPartieVide()) liste.push_back({partie, PartieImp});
        }
        break;
    case teiCal_Groupe: {
        TXiGroupe* groupes = ABase.XiGroupe();
        AjouterParNomICal(liste, groupes->IndexNomTlx, GroupeImp, [&](uint32_t n) {
            return n != groupes->NumeroGroupeVide() && groupes->EstVisible(n);
        });
        if (!AAvecComposantes) break;
        TypeListeRessourceImp avecComposantes;
        TXiRelationGroupeComposante* relations = ABase.XiRelationGroupeComposante();
        for (const TypeRessourceImp& groupe : liste) {
            avecComposantes.push_back(groupe);
            for (uint32_t classe : relations->NumerosClassesComposantesDuGroupe(groupe.Numero))
                avecComposantes.push_back({classe, ClasseImp});
            for (uint32_t partie : relations->NumerosPartiesDeClasseDuGroupe(groupe.Numero))
                avecComposantes.push_back({partie, PartieImp});
        }
        liste = std::move(avecComposantes);
        break;
    }
    case teiCal_Eleve:
        AjouterParNomICal(liste, ABase.XiEleve()->IndexIdentite, EleveImp, [](uint32_t) { return true; });
        break;
    case teiCal_Salle:
        for (uint32_t n : ABase.XiSalle()->NumerosSallesNonReservees()) liste.push_back({n, SalleImp});
        break;
    default: break;
    }
    return liste;
}

bool LireProprietesExportICal(TStream& AFlux, TProprietes& AProprietes) {
    AProprietes.Vider();
    try {
        std::string octets(size_t(AFlux.Size()), '\0');
        AFlux.SetPosition(0);
        if (!octets.empty()) AFlux.ReadBuffer(octets.data(), int32_t(octets.size()));
        const TDocumentXML document = TDocumentXML::Creer();
        if (!document.LoadOctets(octets)) return false;
        const TNoeudXML racine = document.DocumentElement();
        if (!racine || racine.NodeName() != SRacineParametresExportICal) return false;
        TSauvegardeurXML::LireXML(AProprietes, racine);
        return true;
    } catch (const Exception&) {
        AProprietes.Vider();
        return false;
    }
}

std::unique_ptr<TFluxSerialisable> FluxProprietesExportICal(const TProprietes& AProprietes) {
    const TDocumentXML document = TDocumentXML::Creer();
    const TNoeudXML racine =
        TUtilitaireXML::InitialiserEnteteFichierExport(document, SRacineParametresExportICal, u"UTF-8", u"1.0", u"yes");
    TSauvegardeurXML::EcrireXML(AProprietes, racine);
    const std::string octets = document.XmlOctets();
    auto flux = std::make_unique<TFluxSerialisable>();
    if (!octets.empty()) flux->WriteBuffer(octets.data(), int32_t(octets.size()));
    flux->SetPosition(0);
    return flux;
}

void ChargerProprietesExportICal(TProprietes& AProprietes) {
    AProprietes.Vider();
    // Without the server's service, its base or its file, the options keep their defaults.
    try {
        const ComPtr<IServiceParametresExportICAL> service =
            ServiceDeListe<IServiceParametresExportICAL>(GetListeProxiesInterlocuteur(cInterlocuteurServeurICal));
        if (!service) return;
        TFluxSerialisable* lu = nullptr;
        service->LireParametres(lu);
        const std::unique_ptr<TFluxSerialisable> flux(lu);
        if (flux) LireProprietesExportICal(*flux, AProprietes);
    } catch (const Exception&) {
        AProprietes.Vider();
    }
}

bool ExportICalAutomatique(TBaseXiBrv* ABase, TypeExportICal AGenre) {
    const String cle = CleExportAutoICal(AGenre);
    if (cle.empty() || !ABase) return false;
    TProprietes arbre;
    ChargerProprietesExportICal(arbre);
    if (!arbre.ProprieteExiste(cle)) arbre.Ajouter(cle, static_cast<TProprietes*>(nullptr));
    const TProprietes* sousArbre = arbre.Get<TProprietes*>(cle, nullptr);

    TOptionsCibleICALAutoBrv options;
    try {
        if (sousArbre) options.LireProps(*sousArbre);
    } catch (const EExceptionPropriete&) {
        // What was read before the faulty entry is kept.
    }
    // Scheduled calendars carry no date in their names: each run replaces the last.
    TExportIcalEmploi ecrivain(ABase, CDomainePlein, &options.RenduEvenement, &options.RenduCours, options.Repertoire,
                               false, options.GestionFuseauHoraire, options.FiltreCours.Contains(impAvecCoursAnnules),
                               options.IgnorerCalendrierVide);
    ecrivain.InterdireInterruption = true;
    // A folder the writer refuses is no lack of data: it is named, with the folder it must lie under.
    const auto refuser = [&] {
        return Exception(Format(ical_messages::RS_DossierHorsRacine, options.Repertoire, TExportationVarenta::RacineExports));
    };
    if (!Trim(options.Repertoire).empty() && !TExportIcalBrv::DossierSousRacineExports(options.Repertoire)) throw refuser();
    const TListeExportIcalBrv liste(RessourcesExportAutoICal(*ABase, AGenre, options.AvecGenerationComposantes));
    if (liste.Liste.empty()) return false;
    const bool ecrit = ecrivain.GenererICAL(&liste, options.FiltreCours);
    if (!ecrit && ecrivain.DossierRefuse() && !Trim(options.Repertoire).empty()) {
        // Under the root by its text: it leads out of it through a link, or it cannot be made.
        if (!DossierMeneHorsRacine(options.Repertoire))
            throw Exception(ical_messages::RS_RepertoireExportInaccessible);
        throw refuser();
    }
    return ecrit;
}
