#pragma once
// What the tests of the stored parameter blocks share: a base of tables holding the settings
// blocks, a net base whose writing product and version are those of the base being read, and
// the reading of a block from bytes. The class descriptors are defined in
// NetParametresBrv_test.cpp.

#include <gtest/gtest.h>

#include "data/persistence/tests/OctetsEssai.h"
#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_DEP.h"
#include "data/settings/ParametresBrv_ExportNotanet.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/settings/ReinitialisationParametres.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "storage/parametres/NetParametresBrv.h"
#include "storage/tests/BaseEssai.h"

class TBaseXiParametresEssai : public TBaseXi {
    TLX_CLASS(TBaseXiParametresEssai, TBaseXi)
public:
    TBaseXiParametresEssai() : TBaseXi(0) {}
    void CreerParametres() override {
        AjouterParametres(AbsenceEleve = new TParametresAbsenceEleve);
        AjouterParametres(Grille = new TParametresGrille);
        AjouterParametres(Annee = new TParametresAnnee(Grille));
        AjouterParametres(Configuration = new TParametresConfiguration(Annee));
        AjouterParametres(Identite = new TParametresIdentite);
        AjouterParametres(Contact = new TParametresContact);
        AjouterParametres(Libelle = new TParametresLibelle(Grille));
        AjouterParametres(Ressources = new TParametresRessources);
        AjouterParametres(Site = new TParametresSite);
        AjouterParametres(Statistiques = new TParametresStatistiques);
        AjouterParametres(Brevet = new TParametresBrevet);
        AjouterParametres(DEP = new TParametresDEP);
        AjouterParametres(ExportNotanet = new TParametresExportNotanet);
        AjouterParametres(GEP = new TParametresGEP);
        AjouterParametres(Impression = new TParametresImpression);
        AjouterParametres(Notation = new TParametresNotation);
        AjouterParametres(Monoposte = new TParametresMonoposte);
        AjouterParametres(Calculateur = new TParametresCalculateur(Grille));
        AjouterParametres(TachesAuto = new TParametresTachesAuto);
        TypeBlocsParametres blocs;
        blocs.AbsenceEleve = AbsenceEleve;
        blocs.Grille = Grille;
        blocs.Annee = Annee;
        blocs.Configuration = Configuration;
        blocs.Identite = Identite;
        blocs.Contact = Contact;
        blocs.Libelle = Libelle;
        blocs.Ressources = Ressources;
        blocs.Site = Site;
        blocs.Statistiques = Statistiques;
        blocs.Brevet = Brevet;
        blocs.DEP = DEP;
        blocs.ExportNotanet = ExportNotanet;
        blocs.GEP = GEP;
        blocs.Impression = Impression;
        blocs.Notation = Notation;
        blocs.Monoposte = Monoposte;
        blocs.Calculateur = Calculateur;
        blocs.TachesAuto = TachesAuto;
        ReinitialiserParametres(blocs);
    }
    void CreerTables() override {}

    TParametresAbsenceEleve* AbsenceEleve = nullptr;
    TParametresGrille* Grille = nullptr;
    TParametresAnnee* Annee = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresIdentite* Identite = nullptr;
    TParametresContact* Contact = nullptr;
    TParametresLibelle* Libelle = nullptr;
    TParametresRessources* Ressources = nullptr;
    TParametresSite* Site = nullptr;
    TParametresStatistiques* Statistiques = nullptr;
    TParametresBrevet* Brevet = nullptr;
    TParametresDEP* DEP = nullptr;
    TParametresExportNotanet* ExportNotanet = nullptr;
    TParametresGEP* GEP = nullptr;
    TParametresImpression* Impression = nullptr;
    TParametresNotation* Notation = nullptr;
    TParametresMonoposte* Monoposte = nullptr;
    TParametresCalculateur* Calculateur = nullptr;
    TParametresTachesAuto* TachesAuto = nullptr;
};

// The settings of one base and a net base that reads a base of the given product and version.
struct TBlocsEssai {
    TBlocsEssai(TypeProduitVeltrane AProduit = PVQ_BRIVEL, TypeVersion AVersion = {22, 0, 1, 11})
        : Base(TBaseXi::Creer<TBaseXiParametresEssai>()),
          Net(TNetBase::Creer<TNetBaseEssai>(0, &Invocateurs, &Perso, TypeModesNetBase{}, Base.get())) {
        Net->SetProduitEcriture(AProduit);
        Net->SetVersion(AVersion, true);
    }

    // The block of settings of class TParametres read from the bytes; the stream must end with it.
    template <class TBloc, class TParametres>
    void Lire(TParametres* AParametres, const TBytes& AOctets, bool AToutLu = true) {
        TBloc bloc(Net.get(), Base.get(), AParametres);
        TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
        f.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
        f.GetStream()->SetPosition(0);
        bloc.Lire(&f);
        if (AToutLu) {
            EXPECT_EQ(f.GetStream()->Position(), int64_t(AOctets.size()));
        }
    }
    // The bytes the block of these settings writes.
    template <class TBloc, class TParametres>
    TBytes Ecrire(TParametres* AParametres) {
        TBloc bloc(Net.get(), Base.get(), AParametres);
        TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
        bloc.Ecrire(&f);
        return net_essai::Contenu(*static_cast<TMemoryStream*>(f.GetStream()));
    }

    TPersonnalisationEssai Perso;
    TGestionnaireInvocateursMultiples Invocateurs;
    std::unique_ptr<TBaseXiParametresEssai> Base;
    std::unique_ptr<TNetBaseEssai> Net;
};
