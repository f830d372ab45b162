#pragma once
// The server application creates, while it initialises, objects that belong to the layers
// above the host (the application information, the persisted parameters...). Each such layer
// installs from a static initialiser the procedure that creates and registers its object, and
// the application runs it at its place in the initialisation; a step that no layer installed
// does nothing (a program that links the host alone). Shutdown removes the registrations.

#include <cstdint>

enum TEtapeCablageServeur : uint8_t {
    ECS_InformationApplication, // registers IInformationApplication, before anything else
    ECS_PersistanceParametres,  // registers IPersistanceParametresApplicatif
    ECS_ControleurEtatApplication, // registers the application-state controller over the settings
    ECS_RetraitControleurEtatApplication, // at shutdown, takes it out of the service locator
    ECS_DernieresBasesOuvertes, // registers the list of recently opened bases, over the settings
    ECS_RetraitDernieresBasesOuvertes, // at shutdown, takes it out of the service locator
    ECS_ListeNetBases,          // registers the list of open bases (IListeNetBases)
    ECS_ServeurDonnees,         // the interlocutor registry and the network server (IServeur)
    ECS_LancementServeur,       // at launch: user base, own log-in, start base put in service
    ECS_ArretServeur,           // at shutdown, first: clients told, user base and bases closed
    ECS_RetraitServeurDonnees,  // at shutdown: the network server freed
    ECS_RetraitListeNetBases,   // at shutdown, once what reads it is gone: the list of open bases freed
    ECS_MiseAJourLogiciel,      // at launch, not as a service: the check for a newer version
    ECS_ParametresExports,      // after the settings file: the exports read their settings
    ECS_RacineExports,          // at launch, with the data folder's own folders: the exports' root made
    ECS_Nombre
};

using TProcedureCablage = void (*)();

// Installs the step's procedure, replacing the one installed before.
void InstallerCablageServeur(TEtapeCablageServeur AEtape, TProcedureCablage AProcedure);
void CablerServeur(TEtapeCablageServeur AEtape);
