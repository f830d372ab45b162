// "CALC" (one layout, no canary):
//   string tag | 11 Integers the weight of each calculator option | 9 x (Integer start,
//   Integer end, Integer step) the multi-calculation criteria | Boolean group around the lunch
//   break | Cardinal fortnight options (set) | 4 Cardinals the weight limits (maximum, morning,
//   day, afternoon) | Cardinal days to ignore (set) | Boolean distribution of the lunch
//   services | Cardinal grouping of meetings (set) | Cardinal most constraints per resource |
//   11 x (Boolean active, Byte violations, ShortInt, ShortInt thresholds) the relaxations |
//   Int64 the diagnostics not to apply | Boolean violations active | Boolean spread the
//   courses (optimisation) | Boolean allow the thresholds to be exceeded |
//   2 x 3 Bytes the optimisation priorities (teachers, classes)

#include "data/settings/ParametresBrv_Calculateur.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresCalculateur, TParametresCalculateur)

void TNetParametresCalculateur::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresCalculateur::TValeurs& v = FParametresBloc->Valeurs();
    IFormatter* f = AFormateur;
    for (int32_t valeur : v.OptionsCalcul) f->WriteInteger(valeur);
    for (const TypeBornesMultiCalcul& bornes : v.OptionsMultiCalcul) {
        f->WriteInteger(bornes.Debut);
        f->WriteInteger(bornes.Fin);
        f->WriteInteger(bornes.Pas);
    }
    f->WriteBool(v.RegrouperAutourDemiPension);
    f->WriteCardinal(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(v.OptionsCalculQuinzaines));
    f->WriteCardinal(v.InfosPoids.LimiteMax);
    f->WriteCardinal(v.InfosPoids.LimiteMatin);
    f->WriteCardinal(v.InfosPoids.LimiteJournee);
    f->WriteCardinal(v.InfosPoids.LimiteApMidi);
    f->WriteCardinal(TMethodesJoursSemaine::EnsembleEnCardinal(v.JourneesAIgnorer));
    f->WriteBool(v.RepartitionServicesDP);
    f->WriteCardinal(TMethodesRegroupementRencontre::EnsembleEnCardinal(v.RegroupementRencontres));
    f->WriteCardinal(v.MaxContraintesParRessource);
    for (const TypeAssouplissement& a : v.Assouplissements) {
        f->WriteBool(a.Actif);
        f->WriteByte(a.NbViolations);
        f->WriteShortInt(a.Seuil1);
        f->WriteShortInt(a.Seuil2);
    }
    f->WriteInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(v.IndispANePasAppliquer));
    f->WriteBool(v.ViolationsActives);
    f->WriteBool(v.EtalerCoursSurSemaine_Optim);
    f->WriteBool(v.AutoriserDepassementSeuils);
    for (const TypeListePrioOptim& liste : v.PrioritesOptimisation)
        for (TypeChoixOptim choix : liste) f->WriteByte(uint8_t(choix));
}

void TNetParametresCalculateur::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresCalculateur& p = *FParametresBloc;
    IFormatter* f = AFormateur;
    TypeOptions options{};
    for (int32_t& valeur : options) valeur = LireInteger(f);
    p.SetOptionsCalcul(options);
    TypeOptionsMultiCalcul bornes{};
    for (TypeBornesMultiCalcul& b : bornes) {
        b.Debut = LireInteger(f);
        b.Fin = LireInteger(f);
        b.Pas = LireInteger(f);
    }
    p.SetOptionsMultiCalcul(bornes);
    p.SetRegrouperAutourDemiPension(LireBooleen(f));
    p.SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(LireCardinal(f)));
    TypeInfosPoids poids;
    poids.LimiteMax = LireCardinal(f);
    poids.LimiteMatin = LireCardinal(f);
    poids.LimiteJournee = LireCardinal(f);
    poids.LimiteApMidi = LireCardinal(f);
    p.SetInfosPoids(poids);
    p.SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(LireCardinal(f)));
    p.SetRepartitionServicesDP(LireBooleen(f));
    p.SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(LireCardinal(f)));
    p.SetMaxContraintesParRessource(LireCardinal(f));
    for (int32_t g = aspMaxHoraireProf; g <= aspJoursEcourtesGarantisClasse; ++g) {
        TypeAssouplissement a;
        a.Actif = LireBooleen(f);
        a.NbViolations = LireOctet(f);
        a.Seuil1 = LireShortInt(f);
        a.Seuil2 = LireShortInt(f);
        p.SetAssouplissement(TypeGenreAssouplissement(g), a);
    }
    p.SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(LireInt64(f)));
    p.SetViolationsActives(LireBooleen(f));
    p.SetEtalerCoursSurSemaineOptim(LireBooleen(f));
    p.SetAutoriserDepassementSeuils(LireBooleen(f));
    for (TypeTypeOptim type : {ttoProfs, ttoClasses}) {
        TypeListePrioOptim liste{};
        for (TypeChoixOptim& choix : liste) choix = TypeChoixOptim(LireOctet(f));
        p.SetPrioritesOptimisation(type, liste);
    }
}
