#pragma once
// What the tests of incident files and observations share: the school-life base with the file,
// element, actor, place, object, observation and sanction services, the punishment, schedule and
// postponement services, and the rows the cases build on written straight to the tables.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/letters/ServiceCommunication.h"
#include "services/schoollife/ServiceDossier.h"
#include "services/schoollife/ServicePunition.h"
#include "services/schoollife/ServicesObservations.h"
#include "services/schoollife/ServicesProgrammationReportPunition.h"
#include "services/schoollife/ServicesReferencesDossier.h"
#include "services/schoollife/ServicesSanctions.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Sanction.h"

#include <span>
#include <vector>

struct TBaseDossiersObservationsEssai : TBaseVieScolaireEssai {
    TBaseDossiersObservationsEssai() {
        TServiceInvocable::Creer<TServiceCommunication>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDossier>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceElementDossier>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceActeurDossier>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceLieuDossier>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceObjetDossier>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceObservation>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceObservationProfesseurEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationObservationProfesseur>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceProgrammationPunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceReportPunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSanction>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationSanctionSanctionsPrecedentes>(Liste.get(), Base());
        TypeNaturePunition n{};
        Base()->XiNaturePunition()->RemplirArticleDefaut(n);
        n.Libelle = u"Travail supplémentaire d'essai";
        Nature = Base()->XiNaturePunition()->CreerArticle(n);
    }

    uint32_t Objet(const String& ALibelle, bool AExigeDossier,
                   TypeOrigineCreationObjetDossier AOrigine = OCOD_Utilisateur) {
        TypeObjetDossier o{};
        Base()->XiObjetDossier()->RemplirArticleDefaut(o);
        o.Libelle = ALibelle + u" (essai)"; // apart from the base's own objects
        o.DossierObligatoire = AExigeDossier;
        o.OrigineCreation = AOrigine;
        o.GenreCategorieDossier = CD_Comportement;
        return Base()->XiObjetDossier()->CreerArticle(o);
    }
    // A predefined object of the base (its table refuses changing or deleting it).
    uint32_t ObjetPredefini() const {
        TXiObjetDossier* t = Base()->XiObjetDossier();
        for (auto p = t->GetEnumerator(); p.Suivant();)
            if (t->EstObjetPredefini(p.Numero())) return p.Numero();
        return 0;
    }
    uint32_t Punition(uint32_t AEleve, uint32_t AObjet, TDate ADate = EncodeDate(2025, 10, 13)) {
        TypePunition p{};
        Base()->XiPunition()->RemplirArticleDefaut(p);
        p.NumeroEleve = AEleve;
        p.NumeroNaturePunition = Nature;
        p.NumeroObjetDossier = AObjet;
        p.DateDemande = ADate;
        return Base()->XiPunition()->CreerArticle(p);
    }
    // A sanction without nature, as an import leaves one.
    uint32_t Sanction(uint32_t AEleve, uint32_t AObjet) {
        TXiSanction* t = Base()->XiSanction();
        TypeSanction s{};
        t->RemplirArticleDefaut(s);
        s.NumeroEleve = AEleve;
        s.NumeroObjetDossier = AObjet;
        s.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(s);
    }
    uint32_t Convocation(uint32_t AEleve, uint32_t AObjet) {
        TypeConvocationVieScolaire c{};
        Base()->XiConvocationVieScolaire()->RemplirArticleDefaut(c);
        c.NumeroEleve = AEleve;
        c.NumeroObjetDossier = AObjet;
        // One a day: a pupil has one summons at a time.
        c.DTConvocation = TDateTime(double(EncodeDate(2025, 10, 20) + EncodeTime(9, 0, 0, 0)) +
                                    Base()->XiConvocationVieScolaire()->NombreArticles());
        return Base()->XiConvocationVieScolaire()->CreerArticle(c);
    }
    uint32_t EvenementConvocation(uint32_t AConvocation, TypeGenreConvocationVieScolaire AGenre,
                                  uint32_t ANumero) {
        TXiConvocationVieScolaireEvenement* t = Base()->XiConvocationVieScolaireEvenement();
        TypeConvocationVieScolaireEvenement e{};
        t->RemplirArticleDefaut(e);
        e.NumeroConvocationVS = AConvocation;
        e.GenreConvocationVS = AGenre;
        e.NumeroGenreVS = ANumero;
        e.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(e);
    }
    uint32_t Communication(uint32_t AEleve) {
        TXiCommunication* t = Base()->XiCommunication();
        TypeCommunication c{};
        t->RemplirArticleDefaut(c);
        c.NumeroEleve = AEleve;
        c.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(c);
    }
    uint32_t Dossier(uint32_t AEleve, uint32_t AObjet, TDateTime ADate = EncodeDate(2025, 10, 13),
                     TypeGenreCategorieDossier ACategorie = CD_Comportement) {
        TypeDossier d{};
        Base()->XiDossier()->RemplirArticleDefaut(d);
        d.NumeroEleve = AEleve;
        d.NumeroObjetDossier = AObjet;
        d.DateDossier = ADate;
        d.GenreCategorieDossier = ACategorie;
        return Base()->XiDossier()->CreerArticle(d);
    }
    uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t ANumero) {
        TypeElementDossier e{};
        Base()->XiElementDossier()->RemplirArticleDefaut(e);
        e.NumeroDossier = ADossier;
        e.GenreElement = AGenre;
        e.NumeroElement = ANumero;
        return Base()->XiElementDossier()->CreerArticle(e);
    }
    TypeDossier LigneDossier(uint32_t ANumero) const {
        TypeDossier d{};
        Base()->XiDossier()->LireArticle(ANumero, d);
        return d;
    }
    TypeElementDossier LigneElement(uint32_t ANumero) const {
        TypeElementDossier e{};
        Base()->XiElementDossier()->LireArticle(ANumero, e);
        return e;
    }
    uint32_t TypeObservationLibre(const String& ALibelle) {
        TypeObservation o{};
        Base()->XiObservation()->RemplirArticleDefaut(o);
        o.Libelle = ALibelle;
        return Base()->XiObservation()->CreerArticle(o);
    }
    // The predefined forgotten-notebook kind, protected as the base's own rows are.
    uint32_t TypeDefautDeCarnet() {
        TXiObservation* t = Base()->XiObservation();
        if (const uint32_t n = t->ObservationDefautDeCarnet(); n != 0) return n;
        TypeObservation o{};
        t->RemplirArticleDefaut(o);
        o.Libelle = u"Défauts de carnet";
        o.OrigineCreation = OCO_Pre_DefautDeCarnet;
        o.GenreObservation = OVS_DefautCarnet;
        const uint32_t n = t->CreerArticle(o);
        t->ProtegerObservation(n);
        return n;
    }
    uint32_t ObservationSur(uint32_t AEleve, uint32_t AType, TDateTime AQuand = HorlogeVieScolaireEssai()) {
        TypeObservationProfesseurEleve o{};
        Base()->XiObservationProfesseurEleve()->RemplirArticleDefaut(o);
        o.NumeroObservation = AType;
        o.NumeroEleve = AEleve;
        o.DTObservation = AQuand;
        return Base()->XiObservationProfesseurEleve()->CreerArticle(o);
    }

    uint32_t Nature = 0;
};
