// "MON" (the consultation modes), current layout:
//   string tag | Boolean the first flag | for password 1 then 2: string its text form (the
//   hexadecimal of its enciphered bytes, then of its comparison mode), 16 bytes of GUID |
//   2 x mode record A (older features, modes 0 and 1) | canary | 2 x mode record B (features)
// Record A: 9 Booleans, Cardinal, Cardinal, Boolean, Boolean and that last Boolean again;
// record B: 9 Booleans, Cardinal, Cardinal, 5 Booleans.
// Older bases hold the passwords as 28 raw bytes of their older enciphered form: bases before
// 22 then the records as above; bases of the marks product before 20 each password followed
// by the 24 bytes of an older record as it lay in memory (9 flags, the two Cardinals at 12 and
// 16, two flags at 20 and 21). Passwords stay enciphered throughout and are never traced.

#include "data/settings/ParametresBrv_Monoposte.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

#include <cstring>

TLX_NET_PARAMETRES_IMPL(TNetParametresMonoposte, TParametresMonoposte)

namespace {

// The 28 bytes of an older enciphered password.
TypeMotDePasseChiffre MotDePasseAncienMonoposte(const uint8_t (&AOctets)[28], bool AModeIgnorantTout) {
    TypeMotDePasseChiffreV1 ancien;
    std::memcpy(ancien, AOctets, sizeof ancien);
    TypeMotDePasseChiffre motDePasse(ancien);
    if (AModeIgnorantTout) motDePasse.FModeComparaison = 3;
    return motDePasse;
}

} // namespace

void TNetParametresMonoposte::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresMonoposte::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteBool(false); // the first flag: no setting of this program keeps it
    const uint8_t guid[16] = {};
    for (const TypeMotDePasseChiffre* motDePasse : {&v.MotDePasseMode1, &v.MotDePasseMode2}) {
        AFormateur->WriteString(motDePasse->EnChaineHexa());
        AFormateur->WriteBuffer(guid, sizeof guid);
    }
    for (const TypeAnciennesFonctionnalitesConsultTlx* a :
         {&v.AnciennesFonctionnalitesConsultMode1, &v.AnciennesFonctionnalitesConsultMode2}) {
        for (bool b : {a->FStructuresTRMD, a->FConseils, a->FAutoriserModifImp, a->FServices, a->FAvecVSProf,
                       a->FAbsences, a->FAvecMotifAbsProf, a->FAvecOngletProf, a->FAvecRencontre})
            AFormateur->WriteBool(b);
        AFormateur->WriteCardinal(a->FNbSemainesAvant);
        AFormateur->WriteCardinal(a->FNbSemainesApres);
        AFormateur->WriteBool(a->FImpression);
        AFormateur->WriteBool(a->FDonneesPersonnellesProf);
        AFormateur->WriteBool(a->FDonneesPersonnellesProf);
    }
    EcrireCanary(AFormateur);
    for (const TypeFonctionnalitesConsultTlx* f : {&v.FonctionnalitesConsultMode1, &v.FonctionnalitesConsultMode2}) {
        for (bool b : {f->FStructuresTRMD, f->FConseils, f->FAutoriserModifImp, f->FServices, f->FAvecVSProf,
                       f->FAbsences, f->FAvecMotifAbsProf, f->FAvecOngletProf, f->FAvecRencontre})
            AFormateur->WriteBool(b);
        AFormateur->WriteCardinal(f->FNbSemainesAvant);
        AFormateur->WriteCardinal(f->FNbSemainesApres);
        for (bool b : {f->FImpression, f->FDonneesPersonnellesProf, f->FDonneesPersonnellesEleve, f->FAccesCourrierSMS,
                       f->FAvecBilanTlx})
            AFormateur->WriteBool(b);
    }
}

void TNetParametresMonoposte::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresMonoposte& p = *FParametresBloc;
    LireBooleen(AFormateur); // the first flag
    const bool varenta = ProduitBase() == PVQ_VARENTA;
    auto lireAncienMotDePasse = [&](uint32_t AMode) {
        uint8_t octets[28];
        LireOctets(AFormateur, octets, sizeof octets);
        p.SetMotDePasse(MotDePasseAncienMonoposte(octets, varenta), AMode);
    };
    if (varenta && VersionInferieureA({20})) {
        for (uint32_t mode = 1; mode <= 2; ++mode) {
            lireAncienMotDePasse(mode);
            uint8_t brut[24];
            LireOctets(AFormateur, brut, sizeof brut);
            TypeAnciennesFonctionnalitesConsultTlx a;
            bool* drapeaux[] = {&a.FStructuresTRMD, &a.FConseils,        &a.FAutoriserModifImp,
                                &a.FServices,       &a.FAvecVSProf,      &a.FAbsences,
                                &a.FAvecMotifAbsProf, &a.FAvecOngletProf, &a.FAvecRencontre};
            for (size_t i = 0; i < 9; ++i) *drapeaux[i] = brut[i] != 0;
            std::memcpy(&a.FNbSemainesAvant, brut + 12, 4);
            std::memcpy(&a.FNbSemainesApres, brut + 16, 4);
            a.FImpression = brut[20] != 0;
            a.FDonneesPersonnellesProf = brut[21] != 0;
            p.SetAnciennesFonctionnalitesConsult(mode - 1, a);
        }
        return;
    }
    if (VersionInferieureA({22})) {
        lireAncienMotDePasse(1);
        lireAncienMotDePasse(2);
    } else {
        for (uint32_t mode = 1; mode <= 2; ++mode) {
            TypeMotDePasseChiffre motDePasse;
            motDePasse.DeChaineHexa(LireChaine(AFormateur));
            uint8_t guid[16];
            LireOctets(AFormateur, guid, sizeof guid);
            p.SetMotDePasse(motDePasse, mode);
        }
    }
    for (uint32_t mode = 0; mode < 2; ++mode) {
        TypeAnciennesFonctionnalitesConsultTlx a;
        for (bool* b : {&a.FStructuresTRMD, &a.FConseils, &a.FAutoriserModifImp, &a.FServices, &a.FAvecVSProf,
                        &a.FAbsences, &a.FAvecMotifAbsProf, &a.FAvecOngletProf, &a.FAvecRencontre})
            *b = LireBooleen(AFormateur);
        a.FNbSemainesAvant = LireCardinal(AFormateur);
        a.FNbSemainesApres = LireCardinal(AFormateur);
        a.FImpression = LireBooleen(AFormateur);
        LireBooleen(AFormateur);
        a.FDonneesPersonnellesProf = LireBooleen(AFormateur);
        p.SetAnciennesFonctionnalitesConsult(mode, a);
    }
    LireCanary(AFormateur);
    for (uint32_t mode = 0; mode < 2; ++mode) {
        TypeFonctionnalitesConsultTlx f;
        for (bool* b : {&f.FStructuresTRMD, &f.FConseils, &f.FAutoriserModifImp, &f.FServices, &f.FAvecVSProf,
                        &f.FAbsences, &f.FAvecMotifAbsProf, &f.FAvecOngletProf, &f.FAvecRencontre})
            *b = LireBooleen(AFormateur);
        f.FNbSemainesAvant = LireCardinal(AFormateur);
        f.FNbSemainesApres = LireCardinal(AFormateur);
        for (bool* b : {&f.FImpression, &f.FDonneesPersonnellesProf, &f.FDonneesPersonnellesEleve, &f.FAccesCourrierSMS,
                        &f.FAvecBilanTlx})
            *b = LireBooleen(AFormateur);
        p.SetFonctionnalitesConsult(mode, f);
    }
}
