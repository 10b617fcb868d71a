#pragma once

// Brings every engine service up, in order; throws Exception on failure.
void StartUp();
// Takes down whatever StartUp brought up; safe on a partly started engine and when called twice.
void ShutDown();
