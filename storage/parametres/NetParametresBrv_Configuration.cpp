// "PCF", current layout (items numbered as the older layouts refer to them):
//    1 string tag                        19 Boolean GestionENTActive
//    2 Boolean GestionParEleves          20 Boolean GestionAppelsNonFaits
//    3 Boolean AfficherSequences         21 canary
//    4 Boolean DisciplineProfesseurAffichee  22 Boolean, Boolean meals: midday, evening
//    5 string CommentaireBase            23 canary
//    6 Boolean automatic closing of weeks    24 canary
//    7 8 bytes the locked weeks          25 11 Booleans default teaching services
//    8 string FichierRacineHTML          26 canary
//    9 Boolean NomFichierDOS             27 canary
//   10 Boolean CompresserFichierDeNotes  28 Boolean automatic disconnection
//   11 Boolean GestionFilieres           29 Cardinal its delay
//   12 Integer TailleMaxDocJointEtablissement  30 canary
//   13 canary                            31 Boolean VerrouillerCDTVises
//   14 TDateTime end of import suspension    32 Boolean SemainesCalendaires
//   15 2 x (Boolean, TDateTime, TDateTime)   33 Boolean GestionB2I
//      suspension slots                  34 Boolean GestionECTS
//   16 canary                            35 Boolean MiseAJourBrevet
//   17 Cardinal number of the last letter    36 Integer TailleMinMotDePasse
//   18 Boolean GestionEntrepriseActive
// Older layouts (the first that applies):
//   timetabling product before 20: 2, Cardinal and Integer dropped, 3 to 5, then Boolean and
//     Integer of the printing settings (alarm on the page count and its threshold);
//   marks product before 12: 9 to 11, two TDateTime dropped, 13 to 30;
//   marks product before 20: 9 to 12, two TDateTime dropped, 13 to 31;
//   before 21: 2, Cardinal and Integer dropped, 3 to 32;
//   before 22: as before 21, then 33, 34, a Boolean dropped; MiseAJourBrevet becomes False.

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresConfiguration, TParametresConfiguration)

namespace {
static_assert(sizeof(TypeDomaine) == 8);
} // namespace

void TNetParametresConfiguration::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresConfiguration::TValeurs& v = FParametresBloc->Valeurs();
    IFormatter* f = AFormateur;
    f->WriteBool(v.GestionParEleves);
    f->WriteBool(v.AfficherSequences);
    f->WriteBool(v.DisciplineProfesseurAffichee);
    f->WriteString(v.CommentaireBase);
    f->WriteBool(v.VerrouSemaines.FClotureAutomatique);
    f->WriteBuffer(&v.VerrouSemaines.FDomaineVerrouillage, 8);
    f->WriteString(v.FichierRacineHTML);
    f->WriteBool(v.NomFichierDOS);
    f->WriteBool(v.CompresserFichierDeNotes);
    f->WriteBool(v.GestionFilieres);
    f->WriteInteger(v.TailleMaxDocJointEtablissement);
    EcrireCanary(f);
    f->WriteDateTime(v.DateFinSuspensionImport);
    for (const TypeCreneauSuspensionImport& creneau : v.CreneauxSuspensionImport) {
        f->WriteBool(creneau.Active);
        f->WriteDateTime(creneau.HeureDebut);
        f->WriteDateTime(creneau.HeureFin);
    }
    EcrireCanary(f);
    f->WriteCardinal(v.NumeroCourrier);
    f->WriteBool(v.GestionEntrepriseActive);
    f->WriteBool(v.GestionENTActive);
    f->WriteBool(v.GestionAppelsNonFaits);
    EcrireCanary(f);
    f->WriteBool(v.ActivationParGenreRepas[RepasMidi]);
    f->WriteBool(v.ActivationParGenreRepas[RepasSoir]);
    EcrireCanary(f);
    EcrireCanary(f);
    const TypeParametresServiceParDefaut& s = v.ParametresServiceParDefaut;
    for (bool valeur : {s.AvecSousServices, s.AvecMoyennesSousServices, s.AvecMoyenneMatiere, s.AppreciationParSousService,
                        s.ProfResponsable, s.AfficherProfServiceSansSousServices, s.AfficherProfServiceMonoEnseignant,
                        s.ToutProfSurLigneResponsable, s.ProfSousMatiere, s.MatiereSousService, s.MatiereProfSurMemeLigne})
        f->WriteBool(valeur);
    EcrireCanary(f);
    EcrireCanary(f);
    f->WriteBool(v.ActivationDeconnexionAutomatique);
    f->WriteCardinal(v.DelaiDeconnexionAutomatique);
    EcrireCanary(f);
    f->WriteBool(v.VerrouillerCDTVises);
    f->WriteBool(v.SemainesCalendaires);
    f->WriteBool(v.GestionB2I);
    f->WriteBool(v.GestionECTS);
    f->WriteBool(v.MiseAJourBrevet);
    f->WriteInteger(v.TailleMinMotDePasse);
}

void TNetParametresConfiguration::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresConfiguration& p = *FParametresBloc;
    IFormatter* f = AFormateur;
    // Values that go to the settings together wait here for the last of them.
    bool cloture = false;
    TDateTime finSuspension;
    bool deconnexion = false;
    auto item = [&](int AItem) {
        switch (AItem) {
        case 2: p.SetGestionParEleves(LireBooleen(f)); break;
        case 3: p.SetAfficherSequences(LireBooleen(f)); break;
        case 4: p.SetDisciplineProfesseurAffichee(LireBooleen(f)); break;
        case 5: p.SetCommentaireBase(LireChaine(f)); break;
        case 6: cloture = LireBooleen(f); break;
        case 7: {
            TypeParametresVerrouSemaines verrou;
            LireOctets(f, &verrou.FDomaineVerrouillage, 8);
            verrou.FClotureAutomatique = cloture;
            p.SetVerrouSemaines(verrou);
            break;
        }
        case 8: p.SetFichierRacineHTML(LireChaine(f)); break;
        case 9: p.SetNomFichierDOS(LireBooleen(f)); break;
        case 10: p.SetCompresserFichierDeNotes(LireBooleen(f)); break;
        case 11: p.SetGestionFilieres(LireBooleen(f)); break;
        case 12: p.SetTailleMaxDocJointEtablissement(LireInteger(f)); break;
        case 14: finSuspension = LireDateTime(f); break;
        case 15: {
            TypeCreneauxSuspensionImport creneaux{};
            for (TypeCreneauSuspensionImport& creneau : creneaux) {
                creneau.Active = LireBooleen(f);
                creneau.HeureDebut = LireDateTime(f);
                creneau.HeureFin = LireDateTime(f);
            }
            p.SetSuspensionImport(finSuspension, creneaux);
            break;
        }
        case 17: p.SetNumeroCourrier(LireCardinal(f)); break;
        case 18: p.SetGestionEntrepriseActive(LireBooleen(f)); break;
        case 19: p.SetGestionENTActive(LireBooleen(f)); break;
        case 20: p.SetGestionAppelsNonFaits(LireBooleen(f)); break;
        case 22: {
            TypeActivationParGenreRepas repas{};
            repas[RepasMidi] = LireBooleen(f);
            repas[RepasSoir] = LireBooleen(f);
            p.SetActivationParGenreRepas(repas);
            break;
        }
        case 25: {
            TypeParametresServiceParDefaut s;
            for (bool* valeur : {&s.AvecSousServices, &s.AvecMoyennesSousServices, &s.AvecMoyenneMatiere,
                                 &s.AppreciationParSousService, &s.ProfResponsable, &s.AfficherProfServiceSansSousServices,
                                 &s.AfficherProfServiceMonoEnseignant, &s.ToutProfSurLigneResponsable, &s.ProfSousMatiere,
                                 &s.MatiereSousService, &s.MatiereProfSurMemeLigne})
                *valeur = LireBooleen(f);
            p.SetParametresServiceParDefaut(s);
            break;
        }
        case 28: deconnexion = LireBooleen(f); break;
        case 29: p.SetDeconnexionAutomatique(deconnexion, LireCardinal(f)); break;
        case 31: p.SetVerrouillerCDTVises(LireBooleen(f)); break;
        case 32: p.SetSemainesCalendaires(LireBooleen(f)); break;
        case 33: p.SetGestionB2I(LireBooleen(f)); break;
        case 34: p.SetGestionECTS(LireBooleen(f)); break;
        case 35: p.SetMiseAJourBrevet(LireBooleen(f)); break;
        case 36: p.SetTailleMinMotDePasse(LireInteger(f)); break;
        default: LireCanary(f); break; // 13, 16, 21, 23, 24, 26, 27, 30
        }
    };
    auto items = [&](int APremier, int ADernier) {
        for (int i = APremier; i <= ADernier; ++i) item(i);
    };
    auto passerCardinalEtInteger = [&] {
        LireCardinal(f);
        LireInteger(f);
    };
    auto passerDeuxDates = [&] {
        LireDateTime(f);
        LireDateTime(f);
    };
    const TypeProduitVeltrane produit = ProduitBase();
    if (produit == PVQ_TLX && VersionInferieureA({20})) {
        item(2);
        passerCardinalEtInteger();
        items(3, 5);
        // The printing settings' alarm on the page count and its threshold.
        const bool alarme = LireBooleen(f);
        const int32_t seuil = LireInteger(f);
        if (auto* impression = ParametresDeClasse<TParametresImpression>(BaseXi())) {
            impression->SetImpressionAlarmeSurNombrePages(alarme);
            impression->SetImpressionSeuilAlarmeSurNombrePages(uint32_t(seuil));
        }
    } else if (produit == PVQ_VARENTA && VersionInferieureA({12})) {
        items(9, 11);
        passerDeuxDates();
        items(13, 30);
    } else if (produit == PVQ_VARENTA && VersionInferieureA({20})) {
        items(9, 12);
        passerDeuxDates();
        items(13, 31);
    } else if (VersionInferieureA({21})) {
        item(2);
        passerCardinalEtInteger();
        items(3, 32);
    } else if (VersionInferieureA({22})) {
        item(2);
        passerCardinalEtInteger();
        items(3, 34);
        LireBooleen(f);
        p.SetMiseAJourBrevet(false);
    } else {
        items(2, 36);
    }
}
