#pragma once
// What a base's caches are told when the tables under them change wholesale: the base is turned
// upside down (a new school year), or its periods and week frequencies changed. The notification
// goes through the base's client-server multicast manager: on the server the calculation caches
// of the base subscribe to it, and for the published base a notification proxy subscribes too,
// which carries each call to the connected clients, whose own caches it fires.
//
//     GetNotifieurCSCache(base)->ApresModificationPeriodes();   // every subscriber, in order
//     NotifierApresChamboulementBase(base);

#include "foundation/objects/DeclarationService.h"

class TBaseXi;

TLX_SERVICE(INotifieurCSCache, "{693A7BCE-BC8E-495C-8F6C-F4D8E6FDCAC5}",
    (void, ApresChamboulementBase),
    (void, ApresModificationPeriodes))

// The base's multicast INotifieurCSCache: calling it tells every subscriber. A base without a
// client-server manager (nil base included) gets a notifier that tells nobody.
ComPtr<INotifieurCSCache> GetNotifieurCSCache(TBaseXi* ABase);
void NotifierApresChamboulementBase(TBaseXi* ABase);
// Subscribes (or unsubscribes) AAbonne to the base's notifier; nothing without a manager.
void AbonnerNotifieurCSCache(TBaseXi* ABase, INotifieurCSCache* AAbonne, bool AAbonner);
