#pragma once
// What the user-base targets share: the server's user base (its instantiator and a manager over
// a file of the fuzz folder), and the files the project's writers make: a small user base in the
// current layout and one in the layout that predates the base-file format.

#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"
#include "users/GestionBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"

#include <memory>

// A manager of "Tlx2012.profils" in the fuzz folder's "profils" sub-folder (0700).
inline ComPtr<IGestionNetBaseUtilisateurs> GestionFuzz(TGestionBaseUtilisateurs*& AGestion) {
    AGestion = new TGestionBaseUtilisateurs(ComPtr<IInstanciateurBaseUtilisateurs>(new TInstanciateurBaseUTITlxServeur).get(),
                                            TGestionBaseUtilisateurs::SNomFichier, nullptr,
                                            FromUtf8((DossierFuzz() / "profils").string()));
    ComPtr<IGestionNetBaseUtilisateurs> garde(static_cast<IGestionNetBaseUtilisateurs*>(AGestion));
    AGestion->CreerBase();
    return garde;
}

// A user base of one row per table, made and saved by the manager; its file's bytes.
inline TBytes FichierUtilisateursFuzz(TGestionBaseUtilisateurs*& AGestion) {
    std::filesystem::remove(DossierFuzz() / "profils" / "Tlx2012.profils");
    if (!AGestion->Ouvrir(true)) return {};
    TBaseXiUtilisateurs& base = *AGestion->GetBaseXi();
    TypeProfilServeur p;
    base.Profils()->InitialiserArticle(&p);
    p.Nom = u"MonoProfil";
    p.PortTcpEcoute = u"49500";
    const uint32_t profil = base.Profils()->CreerArticle(p);
    TypeUtilisateur u;
    base.Utilisateurs()->InitialiserArticle(&u);
    u.LoginUtilisateur.DeChaine(u"SPR");
    u.Nom = u"Superviseur";
    const uint32_t utilisateur = base.Utilisateurs()->CreerArticle(u);
    TypeGroupeUtilisateurs g;
    base.Groupes()->InitialiserArticle(&g);
    g.Nom = u"Administration";
    g.Autorisations = GA_Admin;
    g.Droits.assign(32, 0xFF);
    const uint32_t groupe = base.Groupes()->CreerArticle(g);
    TypeAffectationUtilisateur a{0, profil, groupe, utilisateur, true};
    base.Affectations()->CreerArticle(a);
    TypeRazeVer compte;
    compte.Email = u"a@b.c";
    base.RazeVer()->CreerArticle(compte);
    return LireFichier(DossierFuzz() / "profils" / "Tlx2012.profils");
}

// The older layout: one profile, one user (the older enciphered login and password), one group,
// one assignment.
inline TBytes FichierUtilisateursAncienFuzz() {
    TBytes o;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
    };
    u32(5), u32(1), u32(1), u32(1);
    o.resize(o.size() + 804, 0);
    u32(555);
    u32(10), u32(1), u32(1), u32(1);
    o.resize(o.size() + 164, 0x11);
    u32(666);
    u32(10), u32(1), u32(1), u32(1);
    o.resize(o.size() + 104, 0);
    u32(666);
    u32(1), u32(1), u32(1), u32(1), u32(1), u32(1), u32(1);
    u32(555);
    return o;
}
