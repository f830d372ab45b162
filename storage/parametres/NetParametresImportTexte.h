#pragma once
// The stored settings of the timetable's text imports.
//
//   block "IMPTXT":   string tag | Boolean weightings in sixtieths
//
// The block is one of "PARAMBASE"'s, so that its changes are journalled, broadcast and rolled
// back as any block's, but it is not written into the PARAM section: older programs read that
// section whole, block after block, and would fail on one they do not know. It goes into a
// DATA section of its own, "PARAMIMPORTTEXTE", which they pass over, and only while a setting is
// off its default, so that a base that never changed one is written byte for byte as before.
// Reading the PARAM section puts the block back to its defaults; the datum, when present, then
// sets what it stores.

#include "data/persistence/NetDonnee.h"
#include "storage/NetParametresBase.h"

class TParametresImportTexte;

class TNetParametresImportTexte : public TNetParametresBaseBrivel {
    TLX_CLASS(TNetParametresImportTexte, TNetParametresBaseBrivel)
public:
    static constexpr const char16_t* cTag = u"IMPTXT";
    TNetParametresImportTexte(TNetBase* ANetBase, TBaseXi* ABaseXi, TParametresImportTexte* AParametres);
    void Lire(IFormatter* AFormateur) override;
    void Ecrire(IFormatter* AFormateur) override;
    bool StockeHorsSection() const override { return true; }
    TParametresImportTexte* ParametresBloc() const { return FParametresBloc; }

private:
    TParametresImportTexte* FParametresBloc;
};

class TNetDonneeParametresImportTexte : public TCustomNetDonnee {
    TLX_CLASS(TNetDonneeParametresImportTexte, TCustomNetDonnee)
public:
    static constexpr const char16_t* cNom = u"PARAMIMPORTTEXTE";
    // ABloc belongs to the base's "PARAMBASE"; nil leaves the datum out of every file.
    TNetDonneeParametresImportTexte(TNetBase* ANetBase, TNetParametresImportTexte* ABloc);

    bool OmiseALEcriture() const override;
    void EcrireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
    void LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;

private:
    TNetParametresImportTexte* FBloc;
};
